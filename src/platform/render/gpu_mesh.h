#pragma once
// A mesh uploaded to the GPU: one vertex array with its buffers.
#include "platform/render/gl.h"
#include "platform/render/mesh_data.h"

namespace wt {

class GpuMesh {
public:
    explicit GpuMesh(const MeshData& data);
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    void Draw() const;
    const Bounds& bounds() const { return bounds_; }
    size_t triangles() const { return count_ / 3; }

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei count_ = 0;
    Bounds bounds_;
};

}  // namespace wt
