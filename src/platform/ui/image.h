#pragma once
// A picture on the canvas, tinted, optionally only partly filled (progress bars).
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/sprite.h"

namespace wt {

class Image : public Component {
public:
    AssetRef<Sprite> sprite;
    Color color;
    // The filled share, 0..1.
    float fillAmount = 1;
    bool preserveAspect = false;
    // Drawn pressed while set, by a control that holds the picture without being a Selectable (the
    // dashboard's pedals and steering buttons). Not saved.
    bool heldLook = false;
    // False: the pointer passes through to what lies below (a notice drawn over the controls).
    bool raycastTarget = true;

    // Sizes the sibling RectTransform to the sprite's pixels.
    void SetNativeSize();

    static void Describe(TypeInfo<Image>& t);
};

}  // namespace wt
