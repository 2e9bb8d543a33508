/*
 * Cuts a sprite into up to nine quads and reads the borders that say where to cut. Neither
 * function keeps state: the loader fills a map from sprite path to border, and a border with its
 * picture's size and a target rectangle gives the quads. Loading reports trouble as text, an empty
 * string meaning success.
 */
#include "platform/render/nine_slice.h"

#include "platform/core/json_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace wt {

std::vector<SlicePiece> NineSlice(const UiRect& r, const SpriteBorder& b, Vector2 size) {
    std::vector<SlicePiece> out;
    if (r.size.x <= 0 || r.size.y <= 0 || size.x <= 0 || size.y <= 0) return out;
    // The left border takes its share first and the right gets what remains: in a picture 32 wide,
    // 20 and 20 become 20 and 12.
    const float l = std::clamp(b.left, 0.f, size.x), rt = std::clamp(b.right, 0.f, size.x - l);
    const float bo = std::clamp(b.bottom, 0.f, size.y), tp = std::clamp(b.top, 0.f, size.y - bo);
    // Borders of 12 and 12 in a rectangle 12 wide give 0.5: each takes 6, and the middle column,
    // now 0 wide, is skipped below.
    const float kx = l + rt > r.size.x ? r.size.x / (l + rt) : 1.f;
    const float ky = bo + tp > r.size.y ? r.size.y / (bo + tp) : 1.f;
    // Column and row edges on the canvas and in the picture.
    const float xs[4] = {r.min.x, r.min.x + l * kx, r.max().x - rt * kx, r.max().x};
    const float ys[4] = {r.min.y, r.min.y + bo * ky, r.max().y - tp * ky, r.max().y};
    const float us[4] = {0.f, l / size.x, 1.f - rt / size.x, 1.f};
    // v falls while y rises, because the rectangle starts at its lower edge and the picture at its
    // top row.
    const float vs[4] = {1.f, 1.f - bo / size.y, tp / size.y, 0.f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const UiRect piece{{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}};
            if (piece.size.x <= 0 || piece.size.y <= 0) continue;
            out.push_back({piece, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}});
        }
    return out;
}

std::string LoadSpriteBorders(const std::filesystem::path& file, const std::string& contentPath,
                              std::unordered_map<std::string, SpriteBorder>& out) {
    std::string text;
    if (!ReadWholeFile(file, text)) return {};
    nlohmann::json j;
    try {
        j = ParseJsonText(text, contentPath);
    } catch (const JsonError& e) {
        return contentPath + " is not valid JSON at " + e.place() + ": " + e.detail();
    }
    if (!j.is_object()) return contentPath + ": an object of sprite paths and [left, bottom, right, top] borders";
    const auto inPixels = [](const nlohmann::json& n) {
        // The upper bound keeps the later conversion to float in range.
        return n.is_number() && n.get<double>() >= 0 && n.get<double>() <= std::numeric_limits<float>::max();
    };
    for (auto& [path, v] : j.items()) {
        if (path == "comment") continue;
        const bool ok = v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), inPixels);
        if (!ok)
            return contentPath + ": \"" + path + "\" must be [left, bottom, right, top] in pixels, found " + v.dump();
        // Entries stored before a bad one stay in `out` although an error is returned.
        out[path] = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
    return {};
}

}  // namespace wt
