/*
 * Dresses one face of a building box with windows, a door and a shop front, and plants trees.
 * Positions along a face count from the box's minimum corner, along x on north and south faces and
 * along z on east and west ones, while heights are world heights. Layers on a face stand out by
 * different amounts, so glass lies in front of its trim. Facades are only drawn; a tree's trunk
 * must first pass TownBuilder::Solid.
 */
#include "world/town_builder.h"
#include "world/town_palette.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// A box standing out from face `f` of `b` by `out` metres, between u0..u1 along it and y0..y1.
Box OutFrom(const Box& b, Facing f, float u0, float u1, float y0, float y1, float out) {
    switch (f) {
        case Facing::North: return {{b.min.x + u0, y0, b.max.z}, {b.min.x + u1, y1, b.max.z + out}};
        case Facing::South: return {{b.min.x + u0, y0, b.min.z - out}, {b.min.x + u1, y1, b.min.z}};
        case Facing::East: return {{b.max.x, y0, b.min.z + u0}, {b.max.x + out, y1, b.min.z + u1}};
        case Facing::West: return {{b.min.x - out, y0, b.min.z + u0}, {b.min.x, y1, b.min.z + u1}};
    }
    return b;
}

}  // namespace

void FaceWindows(TownMeshes& m, const Box& b, Facing f, const Facade& facade, bool door, float doorAt) {
    const float width = (f == Facing::North || f == Facing::South) ? b.size().x : b.size().z;
    // Narrow faces stay blank. The limit also keeps the clamp of doorAt below valid, as its upper
    // bound is then at least 1.5.
    if (width < 2.5f) return;
    static constexpr float kSizes[3][2] = {{1.3f, 1.6f}, {1.0f, 2.0f}, {2.2f, 1.4f}};
    const float ww = kSizes[facade.style % 3][0], wh = kSizes[facade.style % 3][1];
    // A 12 m face gives int(11 / 3) = 3 windows 4 m apart, centred at 2, 6 and 10.
    const int n = std::max(1, static_cast<int>((width - 1.0f) / 3.0f));
    const float spacing = width / float(n);
    const auto window = [&](float u, float y) {
        m.Panel(b, f, u - ww / 2 - 0.12f, u + ww / 2 + 0.12f, y - 0.12f, y + wh + 0.12f, 0.03f, palette::kTrim);
        m.Panel(b, f, u - ww / 2, u + ww / 2, y, y + wh, 0.06f, palette::kGlass);
    };
    doorAt = std::clamp(doorAt, 1.0f, width - 1.0f);
    const float doorHeight = facade.shop ? 2.8f : 2.3f;
    if (door) {
        m.Panel(b, f, doorAt - 0.75f, doorAt + 0.75f, 0, doorHeight + 0.15f, 0.03f, palette::kTrim);
        m.Panel(b, f, doorAt - 0.6f, doorAt + 0.6f, 0, doorHeight, 0.06f, palette::kDoor);
    }
    if (facade.shop) {
        // Shop windows across the ground floor either side of the door, an awning and a sign band above.
        const float lo = 0.5f, hi = width - 0.5f;
        // Without a door both edges fall on hi, so the first pane spans the front and the second,
        // with no width, is skipped.
        const float a = door ? doorAt - 0.9f : hi, c = door ? doorAt + 0.9f : hi;
        if (a - lo > 1) m.Panel(b, f, lo, a, 0.5f, 3.0f, 0.05f, palette::kShopGlass);
        if (hi - c > 1) m.Panel(b, f, c, hi, 0.5f, 3.0f, 0.05f, palette::kShopGlass);
        m.Panel(b, f, 0.2f, width - 0.2f, 3.3f, 3.95f, 0.04f, palette::kDarkTrim);
        m.Block(OutFrom(b, f, 0.4f, width - 0.4f, 3.05f, 3.3f, 1.0f), facade.awning, 0, true);
    } else {
        for (int i = 0; i < n; ++i) {
            const float u = spacing * (float(i) + 0.5f);
            // For 1.3 m windows the limit is 1.65 m between centres; the two trims take up 0.77 +
            // 0.75 = 1.52 m, so they stay apart.
            if (door && std::fabs(u - doorAt) < ww / 2 + 1.0f) continue;
            window(u, 0.9f);
        }
    }
    for (int k = 1; k < facade.floors; ++k) {
        const float y = facade.groundHeight + float(k - 1) * facade.floorHeight + 0.8f;
        for (int i = 0; i < n; ++i) window(spacing * (float(i) + 0.5f), y);
    }
}

void Tree(TownBuilder& t, float x, float z, float height, int leaves, float base) {
    const Box trunk{{x - 0.25f, base, z - 0.25f}, {x + 0.25f, base + height * 0.45f, z + 0.25f}};
    // Only the trunk is tested and made solid, so the crown may reach out over a road.
    if (!t.Solid(SolidKind::Tree, "tree", trunk)) return;
    TownMeshes& m = t.meshes();
    m.Block(trunk, palette::kTrunk, 0.08f);
    const Color green = palette::kLeaves[leaves % 3];
    const float w = height * 0.5f;
    m.Block({{x - w / 2, base + height * 0.35f, z - w / 2}, {x + w / 2, base + height * 0.75f, z + w / 2}}, green,
            w * 0.3f);
    const float v = w * 0.62f;
    m.Block({{x - v / 2, base + height * 0.75f, z - v / 2}, {x + v / 2, base + height, z + v / 2}}, green, v * 0.3f);
}

}  // namespace wt
