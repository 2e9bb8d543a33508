#pragma once

namespace wt {

// Registers the physics components: rigid bodies, collider shapes, joints.
void RegisterPhysicsTypes();

}  // namespace wt
