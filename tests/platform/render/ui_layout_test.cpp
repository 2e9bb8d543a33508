/*
 * Lays out canvases in a bare engine, without drawing a frame, and checks where elements fall and
 * which control takes a press, a touch or a key. Positions are in canvas units on a 1920x1080 area
 * with its origin at the lower left, so an element centred on the canvas sits at (960, 540). The
 * layout cases read rectangles and order from WalkUi; the input cases push events into the input
 * system, run a frame so that they take effect, then read the click log, the held controls or a
 * slider's value. A few cases ask UiPointer::ControlAt directly, which needs no frame.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/input/register_types.h"
#include "platform/render/key_shortcut.h"
#include "platform/render/register_types.h"
#include "platform/render/ui_pointer.h"
#include "platform/render/ui_walk.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/register_types.h"
#include "platform/ui/slider.h"

#include <map>
#include <string>

using namespace wt;

namespace {

// A fresh engine, input system, pointer system and empty canvas for each case, so nothing pressed
// or clicked in one case carries over to the next.
class UiLayout : public ::testing::Test {
protected:
    UiLayout() {
        Log::SetStderrEnabled(false);
        RegisterInputTypes();
        RegisterUiTypes();
        RegisterRenderTypes();
        engine.AddSystem(input);
        engine.AddSystem(pointer);
        canvas = CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // The objects go while the other members still exist: button listeners hold this fixture's
    // address and write to clicks, and members are destroyed only after this body has run.
    ~UiLayout() override { engine.DestroyAll(); }

    // With both anchors at the default centre, `at` is the offset from the parent's centre and
    // `size` the real size: {-400, 0} on the canvas is centred at (560, 540). With anchors apart,
    // `size` is added to the span between them, so a negative value insets the element.
    GameObject* Element(const char* name, GameObject* parent, Vector2 at, Vector2 size,
                        Vector2 anchorMin = Vector2(0.5f), Vector2 anchorMax = Vector2(0.5f)) {
        GameObject* go = CreateGameObject(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        return go;
    }
    // The Image gives the button a picture that catches presses. The listener keeps the `name`
    // pointer, not a copy of the text, so pass a string that outlives the button, such as a
    // literal.
    Button* ButtonAt(const char* name, GameObject* parent, Vector2 at, Vector2 size) {
        GameObject* go = Element(name, parent, at, size);
        go->AddComponent<Image>();
        auto* b = go->AddComponent<Button>();
        b->onClick.AddListener([this, name] { clicks += std::string(name) + " "; });
        return b;
    }
    // Keyed by name, so give elements distinct names: of two with the same name, only the one
    // walked last is kept. An element the walk skips has no entry.
    std::map<std::string, UiRect> Drawn() {
        std::map<std::string, UiRect> out;
        WalkUi([&](GameObject& go, const UiPlace& p) {
            out[go.name] = p.drawn;
            return true;
        });
        return out;
    }
    // A press and release at canvas points, a frame each.
    void Click(Vector2 down, Vector2 up) {
        // Press and release get a frame each, so that the systems meet the pointer down before
        // they meet it up.
        input->PushPointer(down.x, down.y, true);
        engine.Frame(1.0 / 60.0);
        input->PushPointer(up.x, up.y, false);
        engine.Frame(1.0 / 60.0);
    }
    void Click(Vector2 at) { Click(at, at); }

    // Declared first, so the engine exists before the systems and the canvas are made and is
    // destroyed after them.
    Engine engine;
    std::shared_ptr<InputSystem> input = std::make_shared<InputSystem>();
    std::shared_ptr<UiPointer> pointer = std::make_shared<UiPointer>();
    GameObject* canvas = nullptr;
    // Grows by a button's name and a space at each click, so one string shows which buttons fired,
    // how often and in what order.
    std::string clicks;
};

void ExpectRect(const UiRect& r, Vector2 min, Vector2 size, const char* what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.size.x, size.x, 1e-3f) << what;
    EXPECT_NEAR(r.size.y, size.y, 1e-3f) << what;
}

TEST_F(UiLayout, AnchorsPivotsAndScalesPlaceElementsOnTheReferenceCanvas) {
    GameObject* panel = Element("Panel", canvas, {0, 0}, {800, 400});  // centred
    Element("Corner", panel, {10, -10}, {100, 50}, {0, 1}, {0, 1});    // top left of the panel
    Element("Stretch", panel, {0, 0}, {-20, -20}, {0, 0}, {1, 1});     // the panel less 10 px all round
    GameObject* pivoted = Element("Pivoted", canvas, {0, 0}, {200, 100}, {1, 0}, {1, 0});  // bottom right of the canvas
    pivoted->GetComponent<RectTransform>()->pivot = {1, 0};
    GameObject* grown = Element("Grown", canvas, {0, 300}, {100, 100});
    grown->transform()->localScale = {2, 2, 1};
    Element("GrownChild", grown, {25, 0}, {50, 50});

    auto d = Drawn();
    // The centre (960, 540) less half of 800x400 gives the lower left corner (560, 340).
    ExpectRect(d["Panel"], {560, 340}, {800, 400}, "centred");
    // The panel's top left is (560, 740). The offset puts the element's pivot at (570, 730), and
    // as the pivot is its centre, its corner lies half of 100x50 further down and left, at (520,
    // 705).
    ExpectRect(d["Corner"], {560 + 10 - 50, 740 - 10 - 25}, {100, 50}, "anchored to the top left, centred pivot");
    // The anchors span the whole 800x400 panel, and the size of -20 each way leaves 780x380,
    // centred, hence 10 in from each side.
    ExpectRect(d["Stretch"], {570, 350}, {780, 380}, "stretched between anchors");
    // The anchor is the canvas corner (1920, 0) and the pivot is the element's own bottom right,
    // so it extends 200 to the left from there.
    ExpectRect(d["Pivoted"], {1720, 0}, {200, 100}, "pivot at its own bottom right");
    // Scale grows about the pivot, and the children with it.
    ExpectRect(d["Grown"], {860, 740}, {200, 200}, "scaled about its pivot");
    // The parent's scale of 2 applies to the child's offset as well as its size: 25 becomes 50,
    // putting its centre at (1010, 840), and 50x50 becomes 100x100.
    ExpectRect(d["GrownChild"], {960 + 50 - 50, 840 - 50}, {100, 100}, "a child of a scaled element");
}

TEST_F(UiLayout, HigherSortingOrdersDrawLaterAndInactiveBranchesNotAtAll) {
    GameObject* top = CreateGameObject("TopCanvas");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    Element("OnTop", top, {0, 0}, {10, 10});
    Element("Below", canvas, {0, 0}, {10, 10});
    GameObject* hidden = Element("Hidden", canvas, {0, 0}, {10, 10});
    Element("UnderHidden", hidden, {0, 0}, {10, 10});
    hidden->SetActive(false);
    std::vector<std::string> order;
    WalkUi([&](GameObject& go, const UiPlace&) {
        order.push_back(go.name);
        return true;
    });
    // Canvases are walked too, each before its children. UnderHidden is missing although only its
    // parent was switched off. OnTop was made before Below, yet comes after it because its canvas
    // sorts higher.
    EXPECT_EQ(order, (std::vector<std::string>{"Canvas", "Below", "TopCanvas", "OnTop"}));
}

TEST_F(UiLayout, APressThatBeginsAndEndsOnAButtonClicksIt) {
    ButtonAt("Play", canvas, {0, 0}, {200, 100});
    Click({960, 540});
    EXPECT_EQ(clicks, "Play ");
    Click({960, 540}, {1500, 540});  // dragged off before letting go, as a finger that changes its mind
    Click({1500, 540}, {960, 540});  // began elsewhere
    // The button spans x from 860 to 1060, so this point is one unit past its right edge.
    Click({1061, 540});              // just outside
    EXPECT_EQ(clicks, "Play ");
}

// Fingers press on their own: one each, once, however they overlap in time.
TEST_F(UiLayout, EachFingerClicksWhatItPressedAndReleasedOn) {
    ButtonAt("Horn", canvas, {-400, 0}, {200, 100});
    ButtonAt("Camera", canvas, {400, 0}, {200, 100});
    struct Step {
        int64_t finger;
        Vector2 at;
        TouchPhase phase;
        std::string clicks;  // so far
    };
    const Vector2 horn{560, 540}, camera{1360, 540}, nowhere{960, 900};
    // Fingers 2 and 3 are on the horn at the same time and each release counts once. Finger 1
    // stays down through most of the sequence, so the others must click without being the first
    // finger down.
    const Step steps[] = {
        {1, nowhere, TouchPhase::Began, ""},  // a thumb resting off the buttons, the pointer
        {2, horn, TouchPhase::Began, ""},
        {3, horn, TouchPhase::Began, ""},
        {2, horn, TouchPhase::Ended, "Horn "},
        {4, camera, TouchPhase::Began, "Horn "},
        {3, horn, TouchPhase::Ended, "Horn Horn "},
        {4, nowhere, TouchPhase::Moved, "Horn Horn "},
        {4, nowhere, TouchPhase::Ended, "Horn Horn "},  // slid off the camera button first
        {1, camera, TouchPhase::Moved, "Horn Horn "},
        {1, camera, TouchPhase::Ended, "Horn Horn "},  // its press began off the button
        {5, camera, TouchPhase::Began, "Horn Horn "},
        {5, camera, TouchPhase::Ended, "Horn Horn Camera "},
        {6, nowhere, TouchPhase::Began, "Horn Horn Camera "},  // finger 5 was the pointer too: still one click
    };
    for (const Step& s : steps) {
        input->PushTouch(s.finger, s.at.x, s.at.y, s.phase);
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(clicks, s.clicks) << "finger " << s.finger << " at " << s.at.x << ", " << s.at.y;
    }
    // A further frame with no new event: a release already handled must not click again.
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(clicks, "Horn Horn Camera ");
}

TEST_F(UiLayout, ThePanelOnTopTakesThePointer) {
    ButtonAt("Behind", canvas, {0, 0}, {200, 100});
    // Made after Behind under the same canvas, so it is drawn later and lies on top.
    GameObject* panel = Element("Dialog", canvas, {0, 0}, {600, 400});
    panel->AddComponent<Image>();
    Click({960, 540});
    EXPECT_EQ(clicks, "") << "an image over a button keeps it from being pressed";
    // A child is drawn after its parent, so this button lies over the dialog's own picture and
    // gets the press.
    ButtonAt("Ok", panel, {0, 0}, {100, 50});
    Click({960, 540});
    EXPECT_EQ(clicks, "Ok ");
    panel->SetActive(false);
    Click({960, 540});
    EXPECT_EQ(clicks, "Ok Behind ");
}

TEST_F(UiLayout, TextAndEmptyElementsLetThePointerThrough) {
    Button* b = ButtonAt("Play", canvas, {0, 0}, {200, 100});
    Element("Label", b->gameObject(), {0, 0}, {200, 100});  // a caption's rectangle, nothing that catches
    Element("Overlay", canvas, {0, 0}, {1920, 1080});       // a full-screen holder with no picture
    EXPECT_EQ(UiPointer::ControlAt({960, 540}), b);
}

TEST_F(UiLayout, APictureThatIsNoTargetLetsThePointerThrough) {
    Button* b = ButtonAt("Brake", canvas, {0, 0}, {200, 100});
    GameObject* notice = Element("Notice", canvas, {0, 0}, {1500, 70});
    auto* strip = notice->AddComponent<Image>();
    // The topmost picture ends the search even though it has no control: the result is null, not
    // the button beneath.
    EXPECT_EQ(UiPointer::ControlAt({960, 540}), nullptr);  // a picture over the button catches the press
    strip->raycastTarget = false;
    EXPECT_EQ(UiPointer::ControlAt({960, 540}), b);
}

TEST_F(UiLayout, GreyedOutButtonsDoNotClick) {
    Button* b = ButtonAt("Play", canvas, {0, 0}, {200, 100});
    b->interactable = false;
    // Pressed and released by hand instead of through Click, because held() has to be read while
    // the pointer is still down.
    input->PushPointer(960, 540, true);
    engine.Frame(1.0 / 60.0);
    EXPECT_TRUE(pointer->held().empty()) << "nor look pressed";
    input->PushPointer(960, 540, false);
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(clicks, "");
}

// Two thumbs on two controls: both look pressed, each for as long as its own finger holds it.
TEST_F(UiLayout, EveryHeldControlLooksPressed) {
    Button* horn = ButtonAt("Horn", canvas, {-400, 0}, {200, 100});
    Button* camera = ButtonAt("Camera", canvas, {400, 0}, {200, 100});
    // The slider has no Image, yet a press on its rectangle takes hold of it.
    auto* volume = Element("Volume", canvas, {0, -300}, {400, 40})->AddComponent<Slider>();
    using Held = std::vector<const Selectable*>;
    struct Step {
        const char* what;
        int64_t finger;
        Vector2 at;
        TouchPhase phase;
        Held held;
    };
    // The held lists are compared in order, so the horn must come back at the front when its thumb
    // returns. A button stops being held while its finger is off it; the slider stays held
    // wherever its finger goes until that finger lifts.
    const Step steps[] = {
        {"a thumb on the horn", 1, {560, 540}, TouchPhase::Began, {horn}},
        {"another on the camera button", 2, {1360, 540}, TouchPhase::Began, {horn, camera}},
        {"a third takes the slider", 3, {960, 240}, TouchPhase::Began, {horn, camera, volume}},
        {"the slider's finger wanders off, dragging", 3, {960, 700}, TouchPhase::Moved, {horn, camera, volume}},
        {"the horn thumb slides off its button", 1, {560, 800}, TouchPhase::Moved, {camera, volume}},
        {"and back on", 1, {560, 540}, TouchPhase::Moved, {horn, camera, volume}},
        {"the camera thumb lifts", 2, {1360, 540}, TouchPhase::Ended, {horn, volume}},
        {"so does the slider's", 3, {960, 700}, TouchPhase::Ended, {horn}},
    };
    for (const Step& s : steps) {
        input->PushTouch(s.finger, s.at.x, s.at.y, s.phase);
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(pointer->held(), s.held) << s.what;
    }
    // The horn's finger never lifts, and the slider's release adds nothing to the log.
    EXPECT_EQ(clicks, "Camera ") << "the one finger let go on its button";
}

// A button turned a quarter about its centre stands upright: it takes presses where it is drawn,
// not where it would lie unturned; so do the children of a turned parent.
TEST_F(UiLayout, ARotatedButtonIsPressedWhereItIsDrawn) {
    Button* wide = ButtonAt("Wide", canvas, {0, 0}, {400, 100});
    wide->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* arm = Element("Arm", canvas, {-600, 0}, {10, 10});
    arm->transform()->SetLocalEulerAngles({0, 0, 90});
    // The arm is centred at (360, 540). Its quarter turn swings the offset (200, 0) round to (0,
    // 200), so the button is centred at (360, 740).
    Button* tip = ButtonAt("Tip", arm, {200, 0}, {60, 60});  // drawn 200 px above the arm, not beside it
    // Turned, the wide button covers x 910 to 1010 and y 340 to 740. A point at x = 1110 would hit
    // the unturned rectangle, which reaches 1160, but must miss here.
    const struct {
        Vector2 at;
        const Selectable* hit;
    } cases[] = {
        {{960, 540 + 180}, wide},                                    // along the upright length
        {{960 - 45, 540 - 190}, wide}, {{960 + 150, 540}, nullptr},  // where its unturned width would be
        {{960 + 60, 540}, nullptr},    {{360, 540 + 200}, tip},     {{360 + 200, 540}, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(UiPointer::ControlAt(c.at), c.hit) << c.at.x << ", " << c.at.y;
    Click({960, 540 + 180});
    // Off the tip's centre but within its 60x60 square, which spans 330 to 390 across and 710 to
    // 770 up.
    Click({360 + 25, 540 + 200 + 25});
    EXPECT_EQ(clicks, "Wide Tip ");
}

// A slider stood upright (turned a quarter) runs bottom to top: dragging follows its own axis.
TEST_F(UiLayout, ARotatedSliderFollowsThePressAlongItsOwnLength) {
    GameObject* go = Element("Upright", canvas, {0, 0}, {400, 40});
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    auto* slider = go->AddComponent<Slider>();
    // The upright track runs from y = 340 to 740, so y = 440 is 100 of 400 along it.
    input->PushPointer(960, 540 - 100, true);  // a quarter up from its lower end
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
    // No release was pushed, so this continues the same drag. At y = 640 it is 300 of 400 along; x
    // = 1200 lies well outside the slider and changes nothing.
    input->PushPointer(1200, 540 + 100, true);  // across its width does not matter
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
}

TEST_F(UiLayout, ASliderFollowsAPressThatBeganOnIt) {
    GameObject* go = Element("Volume", canvas, {0, 0}, {1000, 40});
    auto* slider = go->AddComponent<Slider>();
    input->PushPointer(960, 540, true);
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(slider->value(), 0.5f, 1e-3f);
    // The track runs from x = 460 to 1460, so 1360 is 900 of 1000 along it.
    input->PushPointer(1360, 900, true);  // dragged right and far above: still the slider's
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(slider->value(), 0.9f, 1e-3f);
    input->PushPointer(2000, 900, true);
    engine.Frame(1.0 / 60.0);
    // x = 2000 would come to 1.54, so the value stops at the end of the range.
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

TEST_F(UiLayout, ShortcutKeysPressTheButtonOnTop) {
    Button* back = ButtonAt("Back", canvas, {0, -400}, {100, 50});
    back->gameObject()->AddComponent<KeyShortcut>()->key = Key::Escape;
    GameObject* dialog = Element("Dialog", canvas, {0, 0}, {600, 400});
    Button* no = ButtonAt("No", dialog, {0, 0}, {100, 50});
    no->gameObject()->AddComponent<KeyShortcut>()->key = Key::Escape;
    // The key is let go again within each tap, so the next tap is a new press and not one long
    // hold.
    auto tap = [&] {
        input->PushKey(Key::Escape, true);
        engine.Frame(1.0 / 60.0);
        input->PushKey(Key::Escape, false);
        engine.Frame(1.0 / 60.0);
    };
    tap();
    // Both buttons answer to Escape, but one tap clicks just the one drawn later, although the two
    // do not overlap.
    EXPECT_EQ(clicks, "No ");
    // With the dialog inactive its button no longer claims the key, so Back gets it.
    dialog->SetActive(false);
    tap();
    EXPECT_EQ(clicks, "No Back ");
    // A full-screen picture with no shortcut of its own covers the button: the key does nothing.
    Element("Curtain", canvas, {0, 0}, {1920, 1080})->AddComponent<Image>();
    tap();
    EXPECT_EQ(clicks, "No Back ");
}

}  // namespace
