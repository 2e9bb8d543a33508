/*
 * Sizes an image to its sprite's pixels on request, and lists the fields and the method that
 * reflection can reach.
 */
#include "platform/ui/image.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/ui/rect_transform.h"

namespace wt {

void Image::SetNativeSize() {
    const std::string where = gameObject() ? gameObject()->Path() : std::string("an image");
    if (!sprite) {
        Log::Warning("{}: SetNativeSize needs a sprite; the image has none", where);
        return;
    }
    auto* rect = gameObject() ? gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rect) {
        Log::Warning("{}: SetNativeSize needs a RectTransform beside the Image", where);
        return;
    }
    // Only sizeDelta is replaced, so the element gets exactly the sprite's size when its anchors
    // meet; with anchors spread apart, the sprite's size is added to the span between them.
    rect->sizeDelta = Vector2(static_cast<float>(sprite->width()), static_cast<float>(sprite->height()));
}

void Image::Describe(TypeInfo<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("color", &Image::color)
        .Field("fillAmount", &Image::fillAmount)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("raycastTarget", &Image::raycastTarget)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace wt
