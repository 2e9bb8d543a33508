/*
 * Each Update matches the picture to the handle and, while swinging, moves the handle one unit.
 * StopSlider ends the swing, turns the value into a factor, stores the resulting cash and goes on
 * to OnClaimButtun, which requests the video. The amount travels through Prefs, not through the
 * object, so "NewCash" has to be written before the request.
 */
#include "rewards/slider_anim.h"

#include "level/globel_values.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "services/ads_manager.h"

namespace wt {

void SliderAnim::Start() { GlobelValues::CashAd = false; }

const AssetRef<Sprite>* SliderAnim::ZonePicture(float v) const {
    // Written as a negated range so that NaN is refused too. Null tells Update to leave the
    // picture alone.
    if (!(0 < v && v < 100)) return nullptr;
    // Tested from the centre outwards, so the wider yellow range gets what red left over: 50 is
    // Red, 32 and 69 are Yellow, 15 and 86 are Green.
    if (32 < v && v < 69) return &Red;
    if (15 < v && v < 86) return &Yellow;
    return &Green;
}

int SliderAnim::MultiplierOf(const AssetRef<Sprite>& picture) const {
    // An empty picture pays no factor, whatever the three zone sprites hold.
    if (!picture) return 1;
    if (picture == Green) return 4;
    if (picture == Yellow) return 3;
    if (picture == Red) return 2;
    return 1;
}

int SliderAnim::MultiplierAt(float v, const AssetRef<Sprite>& shown) const {
    // The strict ranges come first. A value of 85 fits none of them, so ZonePicture supplies
    // Yellow and the factor is 3; 0 and 100 have no zone and fall through to the picture shown.
    if ((0 < v && v < 14) || (86 < v && v < 100)) return 4;
    if ((15 < v && v < 32) || (69 < v && v < 85)) return 3;
    if (32 < v && v < 69) return 2;
    // Between the ranges: pay what the player sees under the handle.
    if (const AssetRef<Sprite>* zone = ZonePicture(v)) return MultiplierOf(*zone);
    return MultiplierOf(shown);
}

void SliderAnim::Update() {
    Slider* slider = sliderOfUi.Get();
    if (!slider) return;
    const float v = slider->value();
    if (Image* reward = Reward.Get())
        if (const AssetRef<Sprite>* zone = ZonePicture(v)) reward->sprite = *zone;
    // This stands below the picture update, so the picture goes on following the value after the
    // swing has stopped.
    if (!Is_Slider) return;
    // One unit a displayed frame, whatever the clock: it swings on while paused.
    if (v == slider->maxValue) Forword = false;
    float step;
    // The ends are matched by exact equality. With a maximum of 100, reaching it has just cleared
    // Forword, so the next value is 99; at the minimum the step is up, whatever Forword held.
    if (v == slider->minValue) {
        Forword = true;
        step = 1;
    } else {
        step = Forword ? 1.f : -1.f;
    }
    slider->SetValue(v + step);
}

void SliderAnim::StopSlider() {
    Is_Slider = false;
    Image* reward = Reward.Get();
    if (reward)
        if (auto* button = reward->gameObject()->GetComponent<Button>()) button->interactable = false;
    Slider* slider = sliderOfUi.Get();
    if (!slider) {
        Log::Error("SliderAnim on {}: no slider (sliderOfUi) to stop", gameObject()->Path());
        return;
    }
    const float v = slider->value();
    Log::Info("{}", v);
    const int factor = MultiplierAt(v, reward ? reward->sprite : AssetRef<Sprite>{});
    if (factor > 1) {
        Log::Info("reward   {}x", factor);
        // The field itself changes: a stop at 20 pays x3, so 50 becomes 150.
        CasdReward *= factor;
    }
    Prefs::SetInt("NewCash", CasdReward);
    OnClaimButtun();
}

std::function<void(bool)>& SliderAnim::SharedAnswer() {
    static std::function<void(bool)> answer;
    return answer;
}

void SliderAnim::OnClaimButtun() {
    GlobelValues::CashAd = true;
    if (!AdsManager::RewardedVideoAvailable()) return;
    std::function<void(bool)>& answer = SharedAnswer();
    if (!answer)
        answer = [](bool earned) {
            // Both amounts are read when the answer arrives: 200 in "Cash" and 150 in "NewCash"
            // make 350.
            if (earned) Prefs::SetInt("Cash", SaturatingAdd(Prefs::GetInt("Cash", 0), Prefs::GetInt("NewCash", 0)));
        };
    if (AdsManager* ads = AdsManager::Instance()) ads->Rewarded(answer);
}

void SliderAnim::Describe(TypeInfo<SliderAnim>& t) {
    t.Field("sliderOfUi", &SliderAnim::sliderOfUi)
        .Field("Red", &SliderAnim::Red)
        .Field("Green", &SliderAnim::Green)
        .Field("Yellow", &SliderAnim::Yellow)
        .Field("Reward", &SliderAnim::Reward)
        .Field("CasdReward", &SliderAnim::CasdReward)
        .Field("Forword", &SliderAnim::Forword)
        .Field("CashAd", &SliderAnim::CashAd)
        .Field("Is_Slider", &SliderAnim::Is_Slider)
        .Method("StopSlider", &SliderAnim::StopSlider)
        .Method("OnClaimButtun", &SliderAnim::OnClaimButtun);
}

}  // namespace wt
