#pragma once
// How the local SDKs show what a real one would draw over the game: a
// full-screen advert as a labelled panel with a countdown and a close
// button, banners as panels of their size, the review form as a small
// panel. The panels live under "AdOverlay", a canvas kept across scene
// loads. Main thread only.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/sdk/mobile_ads.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace wt {

class GameObject;
class Text;

class AdOverlay {
public:
    using Id = uint64_t;

    struct FullScreen {
        std::string name;   // the panel's object name: "Interstitial", "Rewarded", "AppOpen"
        std::string label;  // what the panel says it is
        double countdown = 0;
        std::function<void()> onCountdownEnd;  // once, when the countdown reaches 0
        std::function<void()> onClose;         // the close button; the panel is gone by then
        std::function<void()> onClick;         // the advert itself pressed
    };
    Id ShowFullScreen(FullScreen panel);
    Id ShowBanner(const std::string& name, const std::string& label, AdSize size, AdPosition position);
    // A small panel that closes itself after `seconds` or with its button.
    Id ShowForm(const std::string& name, const std::string& label, double seconds, std::function<void()> onClose);

    void Remove(Id id);
    bool Showing(Id id) const;
    // Counts the countdowns and timed forms down by real seconds.
    void Tick(double seconds);
    // Takes every panel down (the overlay root goes with the engine).
    void Clear();

private:
    struct Entry {
        Ref<GameObject> panel;
        Ref<Text> countdownLabel;
        double remaining = 0;
        bool counting = false;
        bool closesItself = false;
        std::function<void()> onCountdownEnd;
        std::function<void()> onClose;
    };
    GameObject* Root();
    GameObject* Panel(const std::string& name, Vector2 size, Vector2 anchor);
    void Close(Id id);

    Ref<GameObject> root_;
    std::map<Id, Entry> entries_;
    Id last_ = 0;
};

}  // namespace wt
