/*
 * Puts labelled panels over the game for adverts, banners and forms, and runs their timers. Each
 * Show method builds its objects under one shared root canvas and files an entry in entries_ under
 * a new id. Tick then counts the entries down, and a pressed close button or a form whose time is
 * up goes through Close. An entry does not keep its panel alive: when the panel has gone by other
 * means, the next Tick drops the entry.
 */
#include "platform/sdk/ad_overlay.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <cmath>

namespace wt {
namespace {

// Over everything the game draws.
constexpr int kOverlayOrder = 30000;

// One point serves as both anchors and as the pivot, so sizeDelta is the full size, and an anchor
// of (0.5, 1) hangs the rectangle from the middle of its parent's top edge.
RectTransform* Place(GameObject* go, Vector2 size, Vector2 anchor, Vector2 position = {0, 0}) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    return rt;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position, int fontSize) {
    GameObject* go = CreateGameObject(name, parent->transform());
    Place(go, {900, 80}, {0.5f, 0.5f}, position);
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    return label;
}

void CloseButton(GameObject* parent, Vector2 position, std::function<void()> onPress) {
    GameObject* go = CreateGameObject("Close", parent->transform());
    Place(go, {200, 80}, {0.5f, 0.5f}, position);
    go->AddComponent<Image>()->color = Color{0.2f, 0.2f, 0.2f, 1};
    go->AddComponent<Button>()->onClick.AddListener(std::move(onPress));
    Label(go, "Label", "Close", {0, 0}, 32);
}

// Rounds up, so 4.2 seconds left reads 5. Taking off 1e-9 first keeps rounding noise from adding a
// second: 3.0000000001 reads 3, not 4.
std::string CountdownText(double remaining) { return std::to_string(static_cast<long>(std::ceil(remaining - 1e-9))); }

}  // namespace

GameObject* AdOverlay::Root() {
    // Built on first use, and again once the reference comes back empty.
    if (GameObject* r = root_.Get()) return r;
    GameObject* r = CreateGameObject("AdOverlay");
    Place(r, {1920, 1080}, {0.5f, 0.5f});
    r->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
    DontDestroyOnLoad(r);
    root_ = r;
    return r;
}

GameObject* AdOverlay::Panel(const std::string& name, Vector2 size, Vector2 anchor) {
    GameObject* go = CreateGameObject(name, Root()->transform());
    Place(go, size, anchor);
    go->AddComponent<Image>()->color = Color{0.05f, 0.05f, 0.1f, 0.95f};
    return go;
}

AdOverlay::Id AdOverlay::ShowFullScreen(FullScreen ad) {
    const Id id = ++last_;
    GameObject* panel = Panel(ad.name, {1920, 1080}, {0.5f, 0.5f});
    if (ad.onClick) panel->AddComponent<Button>()->onClick.AddListener(ad.onClick);
    Label(panel, "Title", ad.label, {0, 120}, 64);
    Entry e;
    e.countdownLabel = Label(panel, "Countdown", ad.countdown > 0 ? CountdownText(ad.countdown) : "", {0, 0}, 96);
    // The button holds the id and not the entry, so a press after the panel was removed finds
    // nothing in Close. The overlay itself has to outlive the button.
    CloseButton(panel, {0, -300}, [this, id] { Close(id); });
    e.panel = panel;
    e.remaining = ad.countdown;
    // Set even for a countdown of 0, since Tick runs onCountdownEnd only for entries that count.
    // The panel then stays up until it is closed or removed.
    e.counting = true;
    e.onCountdownEnd = std::move(ad.onCountdownEnd);
    e.onClose = std::move(ad.onClose);
    entries_[id] = std::move(e);
    // Nothing to count: the end is reached on the next tick.
    return id;
}

AdOverlay::Id AdOverlay::ShowBanner(const std::string& name, const std::string& label, AdSize size,
                                    AdPosition position) {
    const Id id = ++last_;
    const Vector2 anchor = position == AdPosition::Top ? Vector2{0.5f, 1.f} : Vector2{0.f, 0.f};
    GameObject* panel = Panel(name, {static_cast<float>(size.width), static_cast<float>(size.height)}, anchor);
    Text* text = Label(panel, "Label", label, {0, 0}, 20);
    // Label makes a box of 900 by 80, which would overhang a banner of 320 by 50.
    if (auto* rt = text->gameObject()->GetComponent<RectTransform>())
        rt->sizeDelta = {static_cast<float>(size.width), static_cast<float>(size.height)};
    Entry e;
    e.panel = panel;
    entries_[id] = std::move(e);
    return id;
}

AdOverlay::Id AdOverlay::ShowForm(const std::string& name, const std::string& label, double seconds,
                                  std::function<void()> onClose) {
    const Id id = ++last_;
    GameObject* panel = Panel(name, {700, 400}, {0.5f, 0.5f});
    Label(panel, "Title", label, {0, 80}, 40);
    CloseButton(panel, {0, -120}, [this, id] { Close(id); });
    Entry e;
    e.panel = panel;
    e.remaining = seconds;
    e.closesItself = true;
    e.onClose = std::move(onClose);
    entries_[id] = std::move(e);
    return id;
}

// The callback is moved out and the entry removed before it runs, so it already sees Showing(id)
// as false and may show another panel. A second Close of the same id does nothing.
void AdOverlay::Close(Id id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    auto onClose = std::move(it->second.onClose);
    Remove(id);
    if (onClose) onClose();
}

// Takes the panel down without running onClose; an unknown id is ignored. With no current engine
// only the entry goes.
void AdOverlay::Remove(Id id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    if (GameObject* p = it->second.panel.Get(); p && Engine::Current()) {
        // Gone from the screen at once, destroyed at the end of the frame.
        p->SetActive(false);
        Destroy(p);
    }
    entries_.erase(it);
}

bool AdOverlay::Showing(Id id) const { return entries_.count(id) != 0; }

void AdOverlay::Tick(double seconds) {
    std::vector<Id> ended, expired;
    for (auto& [id, e] : entries_) {
        // Only noted here, since erasing would break the loop's iterator.
        if (!e.panel) {
            expired.push_back(id);
            continue;
        }
        if (!e.counting && !e.closesItself) continue;
        e.remaining -= seconds;
        if (e.counting) {
            if (Text* t = e.countdownLabel.Get()) t->text = e.remaining > 0 ? CountdownText(e.remaining) : "";
            // Ten ticks of 0.1 taken from 1 leave about 1.4e-16, not 0; the tolerance still ends
            // the countdown on the tenth.
            if (e.remaining <= 1e-9) {
                e.counting = false;
                ended.push_back(id);
            }
        } else if (e.remaining <= 1e-9) {
            expired.push_back(id);
        }
    }
    // Callbacks run after the loop over entries_ because they may add or remove panels. For the
    // same reason each id is looked up again: an earlier callback may have removed it.
    for (Id id : ended) {
        auto it = entries_.find(id);
        if (it == entries_.end()) continue;
        auto done = std::move(it->second.onCountdownEnd);
        if (done) done();
    }
    for (Id id : expired) {
        auto it = entries_.find(id);
        if (it != entries_.end() && !it->second.panel) {
            // Taken away with the engine's objects: nobody can close it any more.
            entries_.erase(it);
            continue;
        }
        Close(id);
    }
}

void AdOverlay::Clear() {
    while (!entries_.empty()) Remove(entries_.begin()->first);
}

}  // namespace wt
