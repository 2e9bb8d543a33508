#pragma once
// Particle-like effects drawn as camera-facing quads: water from a hose,
// fire, confetti, smoke and the glow over a mission marker. Each particle's
// place is worked out from the clock, so the effect keeps no state and costs
// nothing while it is hidden. Particles leave along the object's up axis.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/field_traits.h"
#include "platform/core/math.h"
#include "platform/render/texture.h"

#include <vector>

namespace wt {

enum class BillboardStyle { Glow, Fire, Water, Confetti, Smoke };

struct Billboard {
    Vector3 position{0.f};
    float size = 1;
    Color color;
};

class BillboardEffect : public Component {
public:
    BillboardStyle style = BillboardStyle::Glow;
    Color color;
    // Null draws a soft round spot.
    AssetRef<Texture> texture;
    int count = 16;
    float size = 0.5f;      // metres across, at birth
    float speed = 2;        // metres per second along the up axis
    float spread = 0.5f;    // metres per second sideways, at most
    float lifetime = 1.5f;  // seconds

    // The particles at `time` seconds, in world space; `origin` and `up` are the object's (interpolated) pose.
    void Emit(float time, const Vector3& origin, const Quaternion& rotation, const Vector3& scale,
              std::vector<Billboard>& out) const;
    // Glows and fire add light; the rest cover what is behind them.
    bool additive() const { return style == BillboardStyle::Glow || style == BillboardStyle::Fire; }

    static void Describe(TypeInfo<BillboardEffect>& t);
};

// How much of an additive billboard's light is kept with its centre `distance` metres from the eye: all of
// it from three times its size away, none within its size, easing between. Light adds up, so a glow the
// eye comes close to would otherwise fill the view and wash the whole picture out.
float NearFade(float distance, float size);

// Makes additive billboards safe to see from `eye`: each is faded by NearFade (dropped once gone), then
// shrunk so that it covers at most `maxCover` of the view's height; `focal` is the projection's vertical
// scale, 1 / tan(field of view / 2).
void FitAdditiveToView(std::vector<Billboard>& parts, const Vector3& eye, float focal, float maxCover = 0.3f);

}  // namespace wt

WT_ENUM_NAMES(wt::BillboardStyle, {"Glow", wt::BillboardStyle::Glow}, {"Fire", wt::BillboardStyle::Fire},
              {"Water", wt::BillboardStyle::Water}, {"Confetti", wt::BillboardStyle::Confetti},
              {"Smoke", wt::BillboardStyle::Smoke});
