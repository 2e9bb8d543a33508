#pragma once
// The 3D part of a frame, forward: the sun's shadow map, then every visible
// mesh renderer lit by the sun with ambient fill and fog, then transparent
// meshes and billboard effects over them.
#include "platform/core/jointed_bodies.h"
#include "platform/render/body_poses.h"
#include "platform/render/camera.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_textures.h"
#include "platform/render/gpu_mesh.h"
#include "platform/render/primitives.h"
#include "platform/render/shadow_map.h"

#include <glm/mat4x4.hpp>

#include "platform/core/component.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace wt {

class Camera;
class CutSceneCamera;
class GameObject;
class Light;
class Material;
class MeshRenderer;
class RenderSettings;
struct TypeDesc;
class BillboardEffect;

struct SceneStats {
    int drawCalls = 0;
    long triangles = 0;
    int culled = 0;
    // What the frame was seen from: the drawing Camera, or a CutSceneCamera while its shot plays; and the eye.
    Ref<Component> viewer;
    Vector3 eye{0.f};
};

// How much of a see-through trigger box's tint is kept with the eye `outside` metres from its surface:
// all of it from 3 m, none inside. A box tints everything behind it, so an eye just over a goal's
// box would see the whole ground yellow.
float MarkerFade(float outside);
// The same for a box drawn with `model` (a unit box placed and scaled; `size` its size in metres).
float MarkerFadeAt(const glm::mat4& model, const Vector3& size, const Vector3& eye);

class SceneRenderer {
public:
    explicit SceneRenderer(GlTextures& textures);
    const std::string& error() const { return error_; }

    BodyPoses& bodies() { return bodies_; }
    // Draws into `target` (a framebuffer of w x h pixels); `alpha` is how far the clock is past the last
    // physics step (0..1), `dt` the real frame time, `time` the game clock (effects).
    SceneStats Draw(GLuint target, int w, int h, float alpha, float dt, float time);

private:
    struct Item {
        MeshShape shape;
        const GpuMesh* custom;  // drawn instead of the shape when set
        const Material* material;
        Color color;
        bool castShadows;
        float drawDistance;
        glm::mat4 model;
    };
    // Whether the item is near enough to the eye to draw at all (see MeshRenderer::drawDistance).
    bool WithinDrawDistance(const Item& it, const Vector3& eye) const;
    // An object with colliders but no mesh renderer still shows: each box collider as a plain box.
    void GatherColliderBoxes(GameObject& go, float alpha);
    // The see-through trigger boxes fade as the eye comes near them (see MarkerFade).
    void FadeMarkersNear(const Vector3& eye);
    struct View {
        glm::mat4 view, projection, viewProjection;
        Vector3 eye;
        Vector3 forward;
        float farPlane;
    };
    void Gather(float alpha);
    View MakeView(int w, int h, float alpha, float dt, SceneStats& stats);
    // The followed object's box into `own` (false when it is no body) and the boxes of the bodies
    // jointed to it into rig_, as drawn, for the chase view to frame.
    bool FrameRig(GameObject& followed, float alpha, FramedBox& own);
    glm::mat4 ShadowPass(const View& v, SceneStats& stats);
    void MeshPass(const View& v, const glm::mat4& shadowMatrix, bool shadowsOn, SceneStats& stats);
    // Behind everything the meshes left bare: the sky's gradient, the sun's disc and its glow.
    void SkyPass(const View& v, const RenderSettings& rs, SceneStats& stats);
    void BillboardPass(const View& v, float alpha, float time, SceneStats& stats);
    // Towards the sun, and its colour as seen on screen (times its intensity).
    Vector3 ToSun() const;
    Vector3 SunColour() const;

    GlTextures& textures_;
    GlProgram mesh_, depth_, billboard_, sky_;
    std::array<std::unique_ptr<GpuMesh>, 7> meshes_;
    // Run-time meshes on the GPU, by the data they were made from; dropped once the data is.
    struct Uploaded {
        std::weak_ptr<const MeshData> data;
        std::unique_ptr<GpuMesh> mesh;
    };
    std::unordered_map<const MeshData*, Uploaded> uploaded_;
    const GpuMesh* Upload(const std::shared_ptr<const MeshData>& data);
    const GpuMesh& MeshOf(const Item& it) const {
        return it.custom ? *it.custom : *meshes_[static_cast<size_t>(it.shape)];
    }
    std::unique_ptr<ShadowMap> shadow_;
    GLuint billboardVao_ = 0, billboardVbo_ = 0, skyVao_ = 0;
    BodyPoses bodies_;
    std::string error_;

    // Gathered each frame.
    std::vector<Item> items_;
    std::vector<BillboardEffect*> effects_;
    struct Marker {
        size_t item;  // in items_
        Vector3 size;
    };
    std::vector<Marker> markers_;
    const TypeDesc* boxColliderType_ = nullptr;
    struct Box {
        Ref<Component> owner;
        Vector3 centre, size;
    };
    std::unordered_map<const void*, Box> boxes_;
    Camera* camera_ = nullptr;
    CutSceneCamera* shot_ = nullptr;   // the latest cut-scene shot still playing
    std::vector<BodyBounds> jointed_;  // kept between frames for their storage
    std::vector<FramedBox> rig_;
    std::vector<const GameObject*> passBy_;  // the followed object and its rig, for the eye's sweep
    Light* light_ = nullptr;
    RenderSettings* settings_ = nullptr;
};

}  // namespace wt
