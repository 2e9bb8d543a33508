#pragma once
// A surface look shared by every renderer that names it: a colour and a
// main texture ("_MainTex"). A material file under content/materials/:
//   {"color": "#c8c8c8", "_MainTex": "textures/asphalt.png", "tiling": [4, 4]}
// Materials are shared on purpose (a paint put on a vehicle material shows
// on every part that uses it), so the setters change the one loaded asset.
#include "platform/core/math.h"
#include "platform/render/texture.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wt {

class Material {
public:
    static constexpr const char* kMainTex = "_MainTex";

    Material() = default;
    Material(Color color, std::shared_ptr<const Texture> mainTexture)
        : color_(color), mainTexture_(std::move(mainTexture)) {}

    // Throws FieldError naming the file and the key for a broken material file.
    static std::shared_ptr<Material> Load(const std::filesystem::path& file, const std::string& contentPath);

    Color color() const { return color_; }
    void SetColor(const Color& c) const { color_ = c; }
    // Only "_MainTex" exists; another name logs an error and changes nothing.
    std::shared_ptr<const Texture> GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) const;
    const Texture* mainTexture() const { return mainTexture_.get(); }
    Vector2 tiling() const { return tiling_; }
    // Lit by the sun or drawn at full colour (glowing markers, screens).
    bool unlit() const { return unlit_; }

private:
    mutable Color color_;
    mutable std::shared_ptr<const Texture> mainTexture_;
    Vector2 tiling_{1.f};
    bool unlit_ = false;
};

}  // namespace wt
