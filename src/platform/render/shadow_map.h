#pragma once
// The sun's depth picture: what the sun sees of the casters around the eye,
// compared in the mesh shader to tell lit from shaded.
#include "platform/render/gl.h"

namespace wt {

class ShadowMap {
public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the map as the target and clears it.
    void Begin();
    GLuint texture() const { return depth_; }
    int size() const { return size_; }
    bool complete() const { return complete_; }

private:
    int size_;
    GLuint fbo_ = 0, depth_ = 0;
    bool complete_ = false;
};

}  // namespace wt
