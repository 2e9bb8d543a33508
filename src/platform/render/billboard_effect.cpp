/*
 * Turns an effect's settings and a time into a list of particles, keeping no state between calls.
 * Position, size and colour follow from the particle's index and the time, with hashed numbers in
 * place of random ones. Emit appends to the caller's list; FitAdditiveToView works on such a list
 * for one eye position, fading and shrinking what is too near.
 */
#include "platform/render/billboard_effect.h"

#include "platform/core/reflection.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// A fixed pseudo-random number in 0..1 for particle i and channel k.
float Hash(int i, int k) {
    uint32_t x = static_cast<uint32_t>(i) * 747796405u + static_cast<uint32_t>(k) * 2891336453u + 12345u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // The low 24 bits fit a float exactly, so both 0 and 1 can come out.
    return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void BillboardEffect::Emit(float time, const Vector3& origin, const Quaternion& rotation, const Vector3& scale,
                           std::vector<Billboard>& out) const {
    const int n = std::clamp(count, 0, 4096);
    // The floor keeps the division by life below away from zero.
    const float life = lifetime > 0.05f ? lifetime : 0.05f;
    // One factor for all axes, the largest: a scale of (1, 2, 1) doubles sizes and distances
    // alike.
    const float k = std::max({scale.x, scale.y, scale.z});
    if (style == BillboardStyle::Glow) {
        // A marker glow: a few stacked spots that breathe.
        for (int i = 0; i < std::max(1, n); ++i) {
            const float pulse = 0.85f + 0.15f * std::sin(time * 3.f + static_cast<float>(i));
            // Here speed is a height: 4 spots at speed 2 sit at 0, 0.5, 1 and 1.5.
            const float up = static_cast<float>(i) / static_cast<float>(std::max(1, n)) * speed;
            Color c = color;
            c.a *= 0.6f;
            out.push_back({origin + rotation * Vector3(0, up, 0) * k, size * k * pulse, c});
        }
        return;
    }
    // Added in world axes, so turning or scaling the effect does not change the pull.
    const Vector3 gravity = style == BillboardStyle::Water      ? Vector3(0, -9.8f, 0)
                            : style == BillboardStyle::Confetti ? Vector3(0, -2.f, 0)
                                                                : Vector3(0, 0.5f, 0);
    for (int i = 0; i < n; ++i) {
        // Births are spread evenly over one lifetime, so the stream is steady.
        const float phase = std::fmod(time / life + static_cast<float>(i) / static_cast<float>(n), 1.f);
        const float age = phase * life;
        const float a = Hash(i, 0) * 6.2831853f, r = Hash(i, 1);
        // A velocity, not a position: up to spread sideways and 0.8 to 1.2 times speed upwards.
        const Vector3 local(std::cos(a) * r * spread, speed * (0.8f + 0.4f * Hash(i, 2)), std::sin(a) * r * spread);
        const Vector3 p = origin + (rotation * local) * age * k + gravity * (0.5f * age * age);
        Billboard b{p, size * k, color};
        switch (style) {
            case BillboardStyle::Fire:
                // Fire replaces the set colour; the end colour's zero alpha lets a particle vanish
                // before it restarts.
                b.color = Mix(Color{1.f, 0.85f, 0.3f, 1.f}, Color{0.9f, 0.2f, 0.05f, 0.f}, phase);
                b.size *= 1.f - 0.6f * phase;
                break;
            case BillboardStyle::Smoke:
                b.color.a *= 0.5f * (1.f - phase);
                b.size *= 1.f + 2.f * phase;
                break;
            case BillboardStyle::Confetti:
                b.color = Color{Hash(i, 3), Hash(i, 4), Hash(i, 5), 1.f};
                b.size *= 0.4f;
                break;
            case BillboardStyle::Water:
                b.color.a *= 1.f - 0.7f * phase;
                b.size *= 1.f + phase;
                break;
            // Glow has already returned above; the case only completes the switch.
            case BillboardStyle::Glow:
                break;
        }
        out.push_back(b);
    }
}

// Gives 0 up to one size away and 1 from three sizes on, with a smooth step between: size 2 at
// distance 4 gives 0.5.
float NearFade(float distance, float size) {
    if (!(size > 0)) return 1;
    const float t = std::clamp((distance / size - 1.f) * 0.5f, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

void FitAdditiveToView(std::vector<Billboard>& parts, const Vector3& eye, float focal, float maxCover) {
    // The cover formula below solved for size: focal 2 and maxCover 0.5 give 0.5, so at distance 4
    // a quad is at most 2. Zero turns the cap off.
    const float k = focal > 0 ? 2.f * maxCover / focal : 0.f;
    for (Billboard& b : parts) {
        const float distance = glm::length(b.position - eye);
        // Must come before the cap: a size already reduced would make the particle seem farther
        // off and weaken the fade.
        b.color.a *= NearFade(distance, b.size);
        // Seen from `distance`, a quad of size s covers s * focal / (2 * distance) of the view's height.
        if (k > 0) b.size = std::min(b.size, k * distance);
    }
    std::erase_if(parts, [](const Billboard& b) { return b.color.a <= 0; });
}

void BillboardEffect::Describe(TypeInfo<BillboardEffect>& t) {
    t.Field("style", &BillboardEffect::style)
        .Field("color", &BillboardEffect::color)
        .Field("texture", &BillboardEffect::texture)
        .Field("count", &BillboardEffect::count)
        .Field("size", &BillboardEffect::size)
        .Field("speed", &BillboardEffect::speed)
        .Field("spread", &BillboardEffect::spread)
        .Field("lifetime", &BillboardEffect::lifetime);
}

}  // namespace wt
