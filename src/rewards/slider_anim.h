#pragma once
// The reward multiplier slider: the handle swings across a coloured track,
// the picture beside it shows the zone under the handle, and pressing that
// picture stops the swing, multiplies the cash reward by the zone's factor
// (x4 outer, x3 middle, x2 centre), stores it under "NewCash" and asks for a
// rewarded video. Only a video that reports the reward earned pays it.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

#include <functional>

namespace wt {

class SliderAnim : public Component {
public:
    static inline Ref<SliderAnim> instance;  // declared for scenes; nothing sets it

    Ref<Slider> sliderOfUi;
    AssetRef<Sprite> Red;     // centre zone, x2
    AssetRef<Sprite> Green;   // outer zones, x4
    AssetRef<Sprite> Yellow;  // middle zones, x3
    Ref<Image> Reward;        // shows the zone picture; its object carries the stop button
    int CasdReward = 50;      // multiplied in place at the stop
    bool Forword = true;      // true: the value goes up
    bool CashAd = false;      // declared for scenes; not read
    bool Is_Slider = true;    // swinging

    // Bound to the button on the Reward object; disables it, so it stops once.
    void StopSlider();
    // Asks for a rewarded video that pays "NewCash" on top of "Cash".
    void OnClaimButtun();

    // The factor a stop at `value` pays (1: none), `shown` being the picture on
    // display: values inside a zone pay that zone's factor even where the
    // strict ranges leave a gap (14, 15, 32, 69, 85, 86); at the ends of the
    // track, where the picture no longer changes, the picture shown decides.
    int MultiplierAt(float value, const AssetRef<Sprite>& shown) const;

    static void Describe(TypeInfo<SliderAnim>& t);

protected:
    void Start() override;
    void Update() override;

private:
    // The zone picture for a value, or null outside 0 < v < 100.
    const AssetRef<Sprite>* ZonePicture(float value) const;
    int MultiplierOf(const AssetRef<Sprite>& picture) const;

    // One answer callback for the whole process, made at the first claim. It
    // holds no slider: it only moves "NewCash" into "Cash".
    static std::function<void(bool)>& SharedAnswer();
};

}  // namespace wt
