/*
 * Turns the active objects of the scenes into one 3D picture. Draw is the way in: Gather walks the
 * scenes into flat lists and picks the camera, cut-scene shot, light and settings, MakeView
 * settles the eye, and the shadow, mesh, sky and billboard passes draw from those results. The
 * lists hold raw pointers into the scene and are refilled every frame, so the passes must follow
 * Gather with no change to the scene in between. GL state is shared by the passes too, which is
 * why their order and their resets matter.
 */
#include "platform/render/scene_renderer.h"

#include "platform/core/collider.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/jointed_bodies.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"
#include "platform/core/solid_sweep.h"
#include "platform/core/transform.h"
#include "platform/render/billboard_effect.h"
#include "platform/render/camera.h"
#include "platform/render/cut_scene_camera.h"
#include "platform/render/frustum.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/scene_shaders.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace wt {

// Depth-tested, back faces culled, our meshes wound clockwise: how solid geometry is drawn in every pass.
static void SolidFacesState() {
    // Set in full because other passes change parts of it. Faces wound counter-clockwise by the
    // right-hand rule come out clockwise on screen, as the view matrices here are left-handed.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
}
namespace {

// The side passed to ShadowMap; ShadowPass derives the ground covered by one texel from the map's
// size.
constexpr int kShadowSize = 1024;

// Parents come before their children, and an inactive object hides its whole subtree, whatever the
// children's own flags say.
void Visit(GameObject& go, const std::function<void(GameObject&)>& f) {
    if (!go.activeSelf()) return;
    f(go);
    Transform* t = go.transform();
    for (size_t i = 0; i < t->childCount(); ++i) Visit(*t->GetChild(i)->gameObject(), f);
}

// Alpha is dropped and nothing is clamped, so an intensity above 1 can give parts above 1.
Vector3 Rgb(const Color& c, float k = 1) { return {c.r * k, c.g * k, c.b * k}; }
// A colour as seen on screen to the linear light the mesh shader sums (squared, as the shader decodes).
Vector3 Linear(const Color& c, float k = 1) { return Rgb(c) * Rgb(c) * k; }

}  // namespace

// Needs a current GL context. A shader that fails to build does not throw: the caller has to look
// at error() before drawing.
SceneRenderer::SceneRenderer(GlTextures& textures) : textures_(textures) {
    // The list is filled before the loop starts, so all four programs are built even if one fails;
    // the first error is the one kept.
    for (std::string e : {mesh_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
                          depth_.Build("depth", shaders::kDepthVertex, shaders::kDepthFragment),
                          billboard_.Build("billboard", shaders::kBillboardVertex, shaders::kBillboardFragment),
                          sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment)})
        if (!e.empty() && error_.empty()) error_ = e;
    // Slot i holds the shape whose enum value is i. A slot past the last value would get
    // MakeShape's fallback box.
    for (size_t i = 0; i < meshes_.size(); ++i)
        meshes_[i] = std::make_unique<GpuMesh>(MakeShape(static_cast<MeshShape>(i)));
    shadow_ = std::make_unique<ShadowMap>(kShadowSize);
    glGenVertexArrays(1, &billboardVao_);
    glGenBuffers(1, &billboardVbo_);
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    // Three floats of position, two of texture coordinates and four of colour make 36 bytes, with
    // offsets 0, 12 and 20. BillboardPass must write its floats in this order.
    const GLsizei stride = 9 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    glBindVertexArray(0);
    // The sky's triangle is made from the vertex index alone; a core context still wants an array bound.
    glGenVertexArrays(1, &skyVao_);
}

// Keeps one GPU copy for each mesh address, so renderers sharing data share the upload. The cache
// holds the data weakly and never keeps it alive. Data altered in place under the same pointer is
// not uploaded again.
const GpuMesh* SceneRenderer::Upload(const std::shared_ptr<const MeshData>& data) {
    if (!data) return nullptr;
    Uploaded& u = uploaded_[data.get()];
    // The same address may come back for new data once the old is gone.
    if (!u.mesh || u.data.expired() || u.data.lock() != data) {
        u.data = data;
        u.mesh = std::make_unique<GpuMesh>(*data);
    }
    return u.mesh.get();
}

void SceneRenderer::Gather(float alpha) {
    // Meshes whose data no renderer holds any more leave the GPU.
    std::erase_if(uploaded_, [](const auto& entry) { return entry.second.data.expired(); });
    // Cleared before the engine check, so that an early return leaves an empty frame rather than
    // pointers from the last one.
    items_.clear();
    markers_.clear();
    effects_.clear();
    camera_ = nullptr;
    shot_ = nullptr;
    light_ = nullptr;
    settings_ = nullptr;
    Engine* engine = Engine::Current();
    if (!engine) return;
    for (Scene* s : {&engine->activeScene(), &engine->persistentScene()})
        for (const auto& root : s->roots())
            Visit(*root, [&](GameObject& go) {
                for (const auto& c : go.components()) {
                    Component* comp = c.get();
                    if (!comp->enabled() || !comp->IsAlive()) continue;
                    // Everything the passes need is copied into the item, with the matrix already
                    // placed between the last two physics steps by alpha.
                    if (auto* r = dynamic_cast<MeshRenderer*>(comp))
                        items_.push_back({r->mesh, Upload(r->customMesh()), r->material.Get(), r->EffectiveColor(),
                                          r->castShadows, r->drawDistance, bodies_.DrawnMatrix(go, alpha)});
                    else if (auto* e = dynamic_cast<BillboardEffect*>(comp))
                        effects_.push_back(e);
                    else if (auto* cam = dynamic_cast<Camera*>(comp)) {
                        // The highest depth wins; on a tie the camera found first stays.
                        if (!camera_ || cam->depth > camera_->depth) camera_ = cam;
                    } else if (auto* shot = dynamic_cast<CutSceneCamera*>(comp)) {
                        // Of several shots playing, the one that started last (the least time
                        // elapsed) takes over.
                        if (shot->playing() && (!shot_ || shot->elapsed() < shot_->elapsed())) shot_ = shot;
                    } else if (auto* l = dynamic_cast<Light*>(comp)) {
                        // The active scene is walked before the persistent one, so its light is
                        // preferred.
                        if (!light_) light_ = l;
                    } else if (auto* rs = dynamic_cast<RenderSettings*>(comp)) {
                        if (!settings_) settings_ = rs;
                    }
                }
                // Objects without a mesh of their own show their box colliders instead.
                if (!go.GetComponent<MeshRenderer>()) GatherColliderBoxes(go, alpha);
            });
}

// Adds a plain box for each enabled BoxCollider of an object. Centre and size are read through
// JSON once and then kept by collider address, so later changes to those fields are not picked up
// while the entry lives.
void SceneRenderer::GatherColliderBoxes(GameObject& go, float alpha) {
    // Render knows colliders only through reflection (no link to physics): "center" and "size" of a BoxCollider.
    if (!boxColliderType_) boxColliderType_ = TypeRegistry::Get().Find("BoxCollider");
    // While the type is not registered nothing is drawn, and the lookup is tried again on the next
    // call.
    if (!boxColliderType_) return;
    bool any = false;
    glm::mat4 drawn(1.f);
    for (const auto& c : go.components()) {
        const auto* collider = dynamic_cast<const Collider*>(c.get());
        // Compares the exact type, so other kinds of collider are passed over.
        if (!collider || !collider->enabled() || DescOf(*collider) != boxColliderType_) continue;
        Vector3 centre(0.f), size(1.f);
        auto it = boxes_.find(collider);
        // An address can be used again by a new collider; the entry counts only while its owner is
        // still this very one.
        if (it != boxes_.end() && it->second.owner.Get() == collider) {
            centre = it->second.centre;
            size = it->second.size;
        } else {
            const TypeDesc* desc = boxColliderType_;
            const FieldInfo* fc = desc->FindField("center");
            const FieldInfo* fs = desc->FindField("size");
            // Without both fields the collider is skipped. A field that is not an array of three
            // keeps its default: centre 0, size 1.
            if (!fc || !fs) continue;
            const Json jc = fc->toJson(*collider), js = fs->toJson(*collider);
            if (jc.is_array() && jc.size() == 3) centre = {jc[0].get<float>(), jc[1].get<float>(), jc[2].get<float>()};
            if (js.is_array() && js.size() == 3) size = {js[0].get<float>(), js[1].get<float>(), js[2].get<float>()};
            boxes_[collider] = {Ref<Component>(const_cast<Collider*>(collider)), centre, size};
        }
        // Worked out once per object, at its first box, and shared by the rest.
        if (!any) drawn = bodies_.DrawnMatrix(go, alpha);
        any = true;
        // Read from the right: the unit box is sized, moved to its centre, then placed with the
        // object. abs is there because a negative size would mirror the box and could turn its
        // faces inside out.
        const glm::mat4 model =
            drawn * glm::translate(glm::mat4(1.f), centre) * glm::scale(glm::mat4(1.f), glm::abs(size));
        // Triggers (mission spots, finish lines) are see-through markers; solid boxes are the ground, walls and
        // vehicles.
        const Color colour = collider->isTrigger         ? Color{1.f, 0.85f, 0.2f, 0.3f}
                             : go.CompareTag("Player")   ? Color{0.95f, 0.55f, 0.1f, 1.f}
                             : go.CompareTag("obstacle") ? Color{0.9f, 0.25f, 0.15f, 1.f}
                                                         : Color{0.62f, 0.64f, 0.6f, 1.f};
        // Must come before the push: items_.size() is then the index the new item will get. An
        // index stays valid when the vector grows, where a pointer would not.
        if (collider->isTrigger) markers_.push_back({items_.size(), glm::abs(size)});
        items_.push_back({MeshShape::Box, nullptr, nullptr, colour, !collider->isTrigger, 0.f, model});
    }
}

// A smooth step over 3 metres: 0 at the box, 1 from 3 m on, and at 1.5 m t = 0.5 gives 0.25 * 2 =
// 0.5.
float MarkerFade(float outside) {
    const float t = std::clamp(outside / 3.f, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

float MarkerFadeAt(const glm::mat4& model, const Vector3& size, const Vector3& eye) {
    // The eye in the box's own unit frame, then its distance outside the box in metres.
    const Vector3 local = Vector3(glm::inverse(model) * glm::vec4(eye, 1.f));
    // Zero on each axis where the eye is within the box. For a box 4 wide, a local x of 0.75 is
    // 0.25 past the side, times 4 makes 1 m, and MarkerFade then gives about 0.26.
    const Vector3 outside = glm::max(glm::abs(local) - Vector3(0.5f), Vector3(0.f)) * size;
    return MarkerFade(glm::length(outside));
}

// Runs after MakeView, which finds the eye, and before MeshPass, which sorts by alpha. Gather
// makes the colours afresh each frame, so the fading does not pile up.
void SceneRenderer::FadeMarkersNear(const Vector3& eye) {
    for (const Marker& m : markers_) {
        Item& item = items_[m.item];
        item.color.a *= MarkerFadeAt(item.model, m.size, eye);
    }
}

// Collects the boxes of everything jointed to the followed object in rig_ and its own box in
// `own`. On false `own` is not filled, though rig_ may still hold boxes. jointed_ stays filled for
// MakeView to use.
bool SceneRenderer::FrameRig(GameObject& followed, float alpha, FramedBox& own) {
    rig_.clear();
    jointed_.clear();
    const JointedBodies* joints = JointedBodies::Current();
    if (!joints) return false;
    // Each box placed where its body is drawn this frame, as the meshes are.
    auto place = [&](const BodyBounds& b, FramedBox& out) {
        bodies_.DrawnPose(*b.object, alpha, out.position, out.rotation);
        out.min = b.min;
        out.max = b.max;
    };
    joints->JointedTo(followed, jointed_);
    for (const BodyBounds& b : jointed_) place(b, rig_.emplace_back());
    BodyBounds mine;
    if (!joints->BoundsOf(followed, mine)) return false;
    place(mine, own);
    return true;
}

// Settles the eye in layers: fixed defaults, then the camera, then a playing shot over both. It
// also moves the follow camera on by dt, so it must run once per frame.
SceneRenderer::View SceneRenderer::MakeView(int w, int h, float alpha, float dt, SceneStats& stats) {
    View v{};
    Vector3 eye(0, 2, -10);
    Quaternion rot = IdentityRotation();
    float fov = 60, nearPlane = 0.3f, farPlane = 1000;
    if (camera_) {
        stats.viewer = camera_;
        fov = camera_->fieldOfView;
        // A near plane of 0, or a far plane equal to it, would make the projection divide by zero
        // or lose all depth.
        nearPlane = std::max(0.01f, camera_->nearClipPlane);
        farPlane = std::max(nearPlane + 1.f, camera_->farClipPlane);
        GameObject* followed = camera_->view == CameraView::Fixed ? nullptr : camera_->FollowedObject();
        if (followed) {
            Vector3 p;
            Quaternion q;
            bodies_.DrawnPose(*followed, alpha, p, q);
            FramedBox own;
            const bool hasOwn = FrameRig(*followed, alpha, own);
            // The eye keeps out of solids, but not out of the rig it frames.
            passBy_.assign(1, followed);
            // Relies on FrameRig having refilled jointed_ just above; each body in it is one the
            // eye may pass through.
            for (const BodyBounds& b : jointed_) passBy_.push_back(b.object);
            // Followed through a cut scene too, so that the view handed back is where the chase has got to.
            camera_->Follow(p, q, dt, hasOwn ? &own : nullptr, rig_, {SolidSweep::Current(), passBy_});
            eye = camera_->eyePosition();
            rot = camera_->eyeRotation();
        } else {
            // A fixed camera, or one with nothing to follow, looks from its own object.
            bodies_.DrawnPose(*camera_->gameObject(), alpha, eye, rot);
        }
    }
    if (shot_) {
        // A shot without a vehicle leaves the camera's view in place. A shot with one changes the
        // eye and its rotation only; field of view and clip planes remain the camera's.
        if (GameObject* vehicle = shot_->FollowedObject()) {
            Vector3 p;
            Quaternion q;
            bodies_.DrawnPose(*vehicle, alpha, p, q);
            shot_->EyeAt(shot_->elapsed(), p, q, CutSceneCamera::EndOfShot(camera_), eye, rot);
            stats.viewer = shot_;
        }
    }
    stats.eye = eye;
    v.eye = eye;
    v.forward = rot * Vector3(0, 0, 1);
    v.farPlane = farPlane;
    v.view = glm::lookAtLH(eye, eye + v.forward, rot * Vector3(0, 1, 0));
    // Depth runs from -1 to 1, as OpenGL's clip space does by default. The angle stops short of
    // 180 degrees, where its tangent has no limit, and a height of 0 counts as 1.
    v.projection =
        glm::perspectiveLH_NO(glm::radians(std::clamp(fov, 1.f, 179.f)),
                              static_cast<float>(w) / static_cast<float>(std::max(h, 1)), nearPlane, farPlane);
    v.viewProjection = v.projection * v.view;
    return v;
}

// Measures to a sphere around the mesh, not to its centre. A unit box scaled by 20 has a reach of
// about 17.3, so with its centre 110 m away it counts as 92.7 m and passes a limit of 100.
bool SceneRenderer::WithinDrawDistance(const Item& it, const Vector3& eye) const {
    if (it.drawDistance <= 0) return true;
    const Bounds& b = MeshOf(it).bounds();
    const Vector3 centre(it.model * glm::vec4(b.centre(), 1.f));
    const float reach = glm::length(glm::mat3(it.model) * b.extents());
    return glm::length(centre - eye) - reach <= it.drawDistance;
}

// The order is fixed: dead entries go first, then Gather, the view, the marker fade and the
// passes. Effects come last, as they blend over the finished meshes and test against their depth.
SceneStats SceneRenderer::Draw(GLuint target, int w, int h, float alpha, float dt, float time) {
    SceneStats stats;
    bodies_.Prune();
    std::erase_if(boxes_, [](const auto& kv) { return !kv.second.owner.Get(); });
    Gather(alpha);
    const View v = MakeView(w, h, alpha, dt, stats);
    FadeMarkersNear(v.eye);
    // Also false with no items, which saves an empty pass; the identity matrix then goes with a
    // shader switch of 0.
    const bool shadowsOn = light_ && light_->shadows && shadow_->complete() && !items_.empty();
    glm::mat4 shadowMatrix(1.f);
    if (shadowsOn) shadowMatrix = ShadowPass(v, stats);

    // Bound only now, because the shadow pass draws into its own map.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, w, h);
    const Color sky = settings_ ? settings_->horizonColor : RenderSettings{}.horizonColor;
    glClearColor(sky.r, sky.g, sky.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MeshPass(v, shadowMatrix, shadowsOn, stats);
    BillboardPass(v, alpha, time, stats);
    return stats;
}

glm::mat4 SceneRenderer::ShadowPass(const View& v, SceneStats& stats) {
    // Half the side of the square the map covers. A shadowDistance of 60 gives 30: the square is
    // 60 m wide and centred 30 m ahead of the eye. Distances under 5 count as 5.
    const float reach = std::max(5.f, light_->shadowDistance) * 0.5f;
    const Vector3 toLight = -glm::normalize(light_->transform()->forward());
    Vector3 focus = v.eye + v.forward * reach;
    // A light shining almost straight down is parallel to the y axis, which then cannot serve as
    // the up direction.
    const Vector3 up = std::fabs(toLight.y) > 0.99f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // The light's eye stands 3 reaches back and the depth range below is 6 reaches, which puts the
    // focus in the middle.
    glm::mat4 lightView = glm::lookAtLH(focus + toLight * reach * 3.f, focus, up);
    // Whole shadow-map texels only, so that shadows do not crawl as the eye moves.
    const float texel = 2.f * reach / static_cast<float>(shadow_->size());
    glm::vec4 origin = lightView * glm::vec4(0, 0, 0, 1);
    // Shifts the view so that the world's origin falls on a whole texel: with texels of 0.1, an
    // origin at 12.34 moves by -0.04 to 12.3. The shift is never more than half a texel.
    const glm::vec2 snap(std::round(origin.x / texel) * texel - origin.x,
                         std::round(origin.y / texel) * texel - origin.y);
    lightView = glm::translate(glm::mat4(1.f), glm::vec3(snap, 0)) * lightView;
    const glm::mat4 lightProj = glm::orthoLH_NO(-reach, reach, -reach, reach, 0.f, reach * 6.f);
    const glm::mat4 lightVp = lightProj * lightView;
    // Casters are culled by the light's volume, not the eye's, since something outside the picture
    // can throw a shadow into it.
    const Frustum frustum(lightVp);

    shadow_->Begin();
    SolidFacesState();
    // Pushes the stored depths back a little, so that lit faces do not shade themselves; turned
    // off again below to keep it out of the mesh pass.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    depth_.Use();
    const GLint mvp = depth_.Uniform("uMvp");
    for (const Item& it : items_) {
        // Measured from the eye, as in MeshPass, so a mesh and its shadow vanish at the same
        // distance.
        if (!it.castShadows || !WithinDrawDistance(it, v.eye)) continue;
        const GpuMesh& mesh = MeshOf(it);
        if (!frustum.Intersects(mesh.bounds(), it.model)) continue;
        const glm::mat4 m = lightVp * it.model;
        glUniformMatrix4fv(mvp, 1, GL_FALSE, glm::value_ptr(m));
        mesh.Draw();
        ++stats.drawCalls;
        stats.triangles += static_cast<long>(mesh.triangles());
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Clip space to the map's 0..1 texture and depth range.
    const glm::mat4 bias =
        glm::translate(glm::mat4(1.f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.f), glm::vec3(0.5f));
    return bias * lightVp;
}

// Sets the values shared by the frame, sorts items into opaque and transparent, then draws opaque,
// sky and transparent in that order.
void SceneRenderer::MeshPass(const View& v, const glm::mat4& shadowMatrix, bool shadowsOn, SceneStats& stats) {
    const Frustum frustum(v.viewProjection);
    const RenderSettings defaults;
    const RenderSettings& rs = settings_ ? *settings_ : defaults;
    SolidFacesState();
    glDisable(GL_BLEND);
    mesh_.Use();
    glUniformMatrix4fv(mesh_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniformMatrix4fv(mesh_.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(shadowMatrix));
    glUniform1f(mesh_.Uniform("uShadowOn"), shadowsOn ? 1.f : 0.f);
    const Vector3 toSun = ToSun();
    glUniform3fv(mesh_.Uniform("uToSun"), 1, glm::value_ptr(toSun));
    // With no light in the scene an even 0.6 shines from ToSun's fixed direction, so meshes are
    // not left to the sky and ground light alone.
    const Vector3 sun = light_ ? Linear(light_->color, light_->intensity) : Vector3(0.6f);
    glUniform3fv(mesh_.Uniform("uSunColor"), 1, glm::value_ptr(sun));
    const Vector3 skyLight = Linear(rs.ambientColor), groundLight = Linear(rs.groundColor);
    glUniform3fv(mesh_.Uniform("uSkyLight"), 1, glm::value_ptr(skyLight));
    glUniform3fv(mesh_.Uniform("uGroundLight"), 1, glm::value_ptr(groundLight));
    glUniform1f(mesh_.Uniform("uExposure"), std::max(rs.exposure, 0.f));
    glUniform3fv(mesh_.Uniform("uEye"), 1, glm::value_ptr(v.eye));
    const Color& fogColour = rs.horizonColor;
    // The fourth part is no alpha but the switch for fog.
    glUniform4f(mesh_.Uniform("uFogColor"), fogColour.r, fogColour.g, fogColour.b, rs.fog ? 1.f : 0.f);
    glUniform2f(mesh_.Uniform("uFogRange"), rs.fogStart, rs.fogEnd);
    glUniform1i(mesh_.Uniform("uMainTex"), 0);
    glUniform1i(mesh_.Uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadow_->texture());
    // Back to unit 0 before drawing: the item textures are bound to whichever unit is active and
    // would otherwise replace the shadow map.
    glActiveTexture(GL_TEXTURE0);
    const GLint model = mesh_.Uniform("uModel"), normal = mesh_.Uniform("uNormalMatrix"),
                color = mesh_.Uniform("uColor"), tiling = mesh_.Uniform("uTiling"), unlit = mesh_.Uniform("uUnlit");

    // These point into items_, which must not grow until the pass is over.
    std::vector<const Item*> transparent;
    auto draw = [&](const Item& it) {
        const GpuMesh& mesh = MeshOf(it);
        const Material* mat = it.material;
        const Color c = it.color;
        // Keeps normals at right angles to their faces when an object is scaled unevenly; the
        // model matrix itself would tilt them.
        const glm::mat3 n = glm::inverseTranspose(glm::mat3(it.model));
        glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(it.model));
        glUniformMatrix3fv(normal, 1, GL_FALSE, glm::value_ptr(n));
        glUniform4f(color, c.r, c.g, c.b, c.a);
        const Vector2 t = mat ? mat->tiling() : Vector2(1.f);
        glUniform2f(tiling, t.x, t.y);
        glUniform1f(unlit, mat && mat->unlit() ? 1.f : 0.f);
        // An item without a texture still binds one, or it would show that of the item before.
        glBindTexture(GL_TEXTURE_2D,
                      mat && mat->mainTexture() ? textures_.ForTexture(*mat->mainTexture()) : textures_.white());
        mesh.Draw();
        ++stats.drawCalls;
        stats.triangles += static_cast<long>(mesh.triangles());
    };
    // Near to far, so that the depth test spares the shading of whatever nearer walls hide.
    std::vector<std::pair<float, const Item*>> opaque;
    for (const Item& it : items_) {
        const GpuMesh& mesh = MeshOf(it);
        if (!WithinDrawDistance(it, v.eye) || !frustum.Intersects(mesh.bounds(), it.model)) {
            // Counted in this pass alone, while draw calls and triangles add up over all passes.
            ++stats.culled;
            continue;
        }
        // Decided by the item's colour alone; alpha in the vertices' own tints does not make an
        // item transparent here.
        if (it.color.a < 0.999f)
            transparent.push_back(&it);
        else
            opaque.emplace_back(glm::length(Vector3(it.model * glm::vec4(mesh.bounds().centre(), 1.f)) - v.eye), &it);
    }
    std::stable_sort(opaque.begin(), opaque.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distance, it] : opaque) draw(*it);
    // After the opaque meshes, so that it fills only what they left open, and before the
    // transparent ones, which must blend over it.
    SkyPass(v, rs, stats);
    if (transparent.empty()) return;
    // SkyPass left its own program in use and culling off. Uniforms stay with their program, so
    // those set above still hold.
    mesh_.Use();
    SolidFacesState();
    // Far to near, so that nearer glass covers farther glass.
    std::sort(transparent.begin(), transparent.end(), [&](const Item* a, const Item* b) {
        // Compares object origins, not the middles of the bounds as the opaque sort does.
        return glm::length(Vector3(a->model[3]) - v.eye) > glm::length(Vector3(b->model[3]) - v.eye);
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent faces are still hidden by solid ones but write no depth, so they cannot cut out
    // others drawn after them.
    glDepthMask(GL_FALSE);
    for (const Item* it : transparent) draw(*it);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Points from the ground towards the light, hence the minus sign: forward is the way the light
// shines.
Vector3 SceneRenderer::ToSun() const {
    return light_ ? -glm::normalize(light_->transform()->forward()) : glm::normalize(Vector3(0.3f, 1, -0.4f));
}

Vector3 SceneRenderer::SunColour() const {
    // For the sky, in screen colours: not squared as in MeshPass, and cut off at 1, so 0.8 at
    // intensity 2 gives 1 instead of 1.6.
    return light_ ? glm::min(Rgb(light_->color, light_->intensity), Vector3(1.f)) : Vector3(0.9f);
}

void SceneRenderer::SkyPass(const View& v, const RenderSettings& rs, SceneStats& stats) {
    // At the far plane: the depth test keeps it to what no mesh covered, and it writes no depth.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is 1, the same as the far plane; GL_LESS would reject the sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    sky_.Use();
    const glm::mat4 inv = glm::inverse(v.viewProjection);
    glUniformMatrix4fv(sky_.Uniform("uInvViewProj"), 1, GL_FALSE, glm::value_ptr(inv));
    glUniform3fv(sky_.Uniform("uEye"), 1, glm::value_ptr(v.eye));
    glUniform3f(sky_.Uniform("uZenith"), rs.skyColor.r, rs.skyColor.g, rs.skyColor.b);
    glUniform3f(sky_.Uniform("uHorizon"), rs.horizonColor.r, rs.horizonColor.g, rs.horizonColor.b);
    const Vector3 toSun = ToSun(), sun = SunColour();
    glUniform3fv(sky_.Uniform("uToSun"), 1, glm::value_ptr(toSun));
    glUniform3fv(sky_.Uniform("uSunColor"), 1, glm::value_ptr(sun));
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats.drawCalls;
    ++stats.triangles;
    // Depth settings are put back here but culling is not, so later passes set that for
    // themselves.
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

// Draws each effect's parts as squares turned to the eye, in the order Gather found them, with one
// draw call per effect.
void SceneRenderer::BillboardPass(const View& v, float alpha, float time, SceneStats& stats) {
    if (effects_.empty()) return;
    // The first two rows of the view matrix are the camera's right and up axes in the world. glm
    // indexes by column first, so a row is read across the columns.
    const Vector3 right = glm::normalize(Vector3(v.view[0][0], v.view[1][0], v.view[2][0]));
    const Vector3 up = glm::normalize(Vector3(v.view[0][1], v.view[1][1], v.view[2][1]));
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    billboard_.Use();
    glUniformMatrix4fv(billboard_.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(v.viewProjection));
    glUniform1i(billboard_.Uniform("uTex"), 0);
    glBindVertexArray(billboardVao_);
    glBindBuffer(GL_ARRAY_BUFFER, billboardVbo_);
    std::vector<Billboard> parts;
    std::vector<float> verts;
    for (BillboardEffect* e : effects_) {
        parts.clear();
        verts.clear();
        Vector3 p;
        Quaternion q;
        bodies_.DrawnPose(*e->gameObject(), alpha, p, q);
        e->Emit(time, p, q, e->transform()->lossyScale(), parts);
        // Light adds up: a glow the eye is close to would wash out the picture.
        if (e->additive()) FitAdditiveToView(parts, v.eye, v.projection[1][1]);
        if (parts.empty()) continue;
        for (const Billboard& b : parts) {
            const Vector3 rx = right * (b.size * 0.5f), ry = up * (b.size * 0.5f);
            const Vector3 corners[4] = {b.position - rx - ry, b.position + rx - ry, b.position + rx + ry,
                                        b.position - rx + ry};
            // Lower corners take v = 1, because v = 0 is the picture's top row.
            const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
            // Two triangles share the diagonal from corner 0 to corner 2. That makes 6 vertices of
            // 9 floats, 54 per billboard, which the draw call divides by 9 again.
            for (int k : {0, 1, 2, 0, 2, 3})
                verts.insert(verts.end(), {corners[k].x, corners[k].y, corners[k].z, uvs[k].x, uvs[k].y, b.color.r,
                                           b.color.g, b.color.b, b.color.a});
        }
        // Additive parts brighten what lies behind them; the others cover it in proportion to
        // their alpha.
        if (e->additive())
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        else
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, e->texture ? textures_.ForTexture(*e->texture.Get()) : textures_.softSpot());
        // The buffer is filled anew for each effect, so the draw must follow before the next one
        // replaces its contents.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(float)), verts.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size() / 9));
        ++stats.drawCalls;
        stats.triangles += static_cast<long>(parts.size() * 2);
    }
    glBindVertexArray(0);
    // glClear obeys the depth mask as well: left off, it would keep the next clear from resetting
    // the depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace wt
