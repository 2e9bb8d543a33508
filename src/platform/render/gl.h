#pragma once
// OpenGL entry points, loaded through libepoxy for whichever context the
// window made (desktop core 3.3+ or ES 3.0+). Only calls that OpenGL ES 3.0
// also has are used, so that a phone build stays possible.
#include <epoxy/gl.h>
