/*
 * Checks the pop-up dialogs that the façade makes by copying a switched-off template onto its own
 * canvas. SetUp builds that template by hand, and each test shows a dialog by name, looks it up by
 * path and reads its texts, positions and visible parts. Layout is done when the dialog is shown,
 * but its buttons work only after its first frame, so tests run a frame before pressing one. The
 * rate-us tests also replace the program that opens web addresses with a script that records what
 * it was given.
 */
#include "services_fixture.h"

#include "platform/core/object_ops.h"
#include "platform/prefs/prefs.h"
#include "platform/system/detached_process.h"
#include "platform/system/open_url.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/dialog_box.h"

#include <chrono>
#include <sstream>

using namespace wt;
using namespace wt::test;

namespace {

GameObject* Child(GameObject* parent, const std::string& name, Vector2 position) {
    GameObject* go = CreateGameObject(name, parent->transform());
    go->AddComponent<RectTransform>()->anchoredPosition = position;
    return go;
}

}  // namespace

class DialogBoxTest : public ServicesTest {
protected:
    void SetUp() override {
        StartSdks();
        MakeFacade();
        // The template as the boot scene has it: switched off, picture on the left.
        GameObject* t = CreateGameObject("DialogTemplate", facade->gameObject()->transform());
        // Switched off before any component is added, so the template never runs as a live dialog.
        t->SetActive(false);
        t->AddComponent<RectTransform>();
        auto* box = t->AddComponent<DialogBox>();
        // The template's x positions (120, -120 and 200) differ from those the layout code sets
        // (0, -150 and 150), so a test can tell a part that was moved from one left alone.
        box->headingText = Child(t, "Heading", {120, 220})->AddComponent<Text>();
        box->instructionText = Child(t, "Instruction", {120, 60})->AddComponent<Text>();
        box->displayImage = Child(t, "Picture", {-330, 60})->AddComponent<Image>();
        GameObject* yes = Child(t, "Positive", {-120, -150});
        box->positiveButton = yes->AddComponent<Button>();
        // Placeholder text that shows up in a failed check if a dialog does not write its own
        // caption.
        CreateGameObject("Caption", yes->transform())->AddComponent<Text>()->text = "template";
        GameObject* no = Child(t, "Negative", {200, -150});
        box->negativeButton = no->AddComponent<Button>();
        CreateGameObject("Caption", no->transform())->AddComponent<Text>()->text = "template";
        box->bottomLineText = Child(t, "BottomLine", {0, -260})->AddComponent<Text>();
        box->bottomLineText->text = "template line";
        facade->DialogBox = box;
        templ = box;
        // Lets the façade start before any test asks it for a dialog.
        Frames(1);
    }

    // Gives null once the dialog is gone, so tests use it both to reach a dialog and to prove that
    // it has closed.
    GameObject* Dialog(const std::string& name) { return FindByPath("AdsManager/PopUpCanvas/" + name); }
    // The child is used without a null check, so the name must be one that SetUp gave to a part of
    // the template.
    static Vector2 At(GameObject* dialog, const std::string& child) {
        return dialog->transform()->Find(child)->gameObject()->GetComponent<RectTransform>()->anchoredPosition;
    }
    static bool Shown(GameObject* dialog, const std::string& child) {
        return dialog->transform()->Find(child)->gameObject()->activeSelf();
    }
    // Works for a heading, whose Text is on the object itself, and for a button, whose Text is on
    // its "Caption" child.
    static std::string TextOf(GameObject* dialog, const std::string& child) {
        return dialog->transform()->Find(child)->gameObject()->GetComponentInChildren<Text>(true)->text;
    }
    // A true result from the button means only that it took the press, not that anything was wired
    // to it: the last test presses an unwired button and still passes here.
    static void Press(GameObject* dialog, const std::string& button) {
        ASSERT_TRUE(dialog->transform()->Find(button)->gameObject()->GetComponent<Button>()->Press()) << button;
    }

    DialogBox* templ = nullptr;
};

TEST_F(DialogBoxTest, EachVariantLaysItselfOut) {
    struct Case {
        const char* what;
        // Absent and empty differ for the negative text: nullopt still gives two buttons, the
        // second with an empty caption, while "" gives one.
        std::optional<std::string> negative, instruction;
        bool withPicture;
        bool instructionShown, negativeShown;
        float positiveX, negativeX, headingX;
    };
    const AssetRef<Sprite> none;
    // The positive button goes to 0 when alone, to -150 beside a second button, and stays at -120
    // with two buttons and a picture. Without a picture the negative button moves to 150, even
    // when hidden, and the heading to 0; with one they keep 200 and 120.
    const Case cases[] = {
        {"two buttons, no picture", "No", "Read this", false, true, true, -150, 150, 0},
        {"one button with instruction", "", "Read this", false, true, false, 0, 150, 0},
        {"one button, no instruction", "", "", false, false, false, 0, 150, 0},
        {"none negative text with instruction: two buttons", std::nullopt, "Read this", false, true, true, -150, 150,
         0},
        {"instruction empty ignores the negative text", "No", "", false, false, false, 0, 150, 0},
        {"two buttons with a picture keep the template layout", "No", "Read this", true, true, true, -120, 200, 120},
        {"one button with a picture is still centred", "", "Read this", true, true, false, 0, 200, 120},
    };
    auto picture = std::make_shared<const Sprite>("sprites/test.png", 64, 48);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier dialogs stay open during the loop, so each needs its own name to be found by
        // path.
        const std::string name = "PopUp" + std::to_string(n++);
        AssetRef<Sprite> image;
        if (c.withPicture) image = {"sprites/test.png", picture};
        // No frame runs before the checks, so the whole layout must be finished when this call
        // returns.
        facade->ShowPopUp(name, "Heading " + name, "OK", c.negative, c.instruction, image);
        GameObject* d = Dialog(name);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->activeInHierarchy());
        EXPECT_EQ(TextOf(d, "Heading"), "Heading " + name);
        EXPECT_EQ(TextOf(d, "Positive"), "OK");
        EXPECT_EQ(Shown(d, "Instruction"), c.instructionShown);
        EXPECT_EQ(Shown(d, "Negative"), c.negativeShown);
        EXPECT_EQ(Shown(d, "Picture"), c.withPicture);
        EXPECT_EQ(At(d, "Positive").x, c.positiveX);
        EXPECT_EQ(At(d, "Negative").x, c.negativeX);
        EXPECT_EQ(At(d, "Heading").x, c.headingX);
        EXPECT_EQ(At(d, "Positive").y, -150);  // y is always kept
        if (c.negativeShown) {
            EXPECT_EQ(TextOf(d, "Negative"), c.negative.value_or(""));
        }
        // The full variant from the façade has no bottom line; the one-button variants leave the template's.
        EXPECT_EQ(Shown(d, "BottomLine"), c.negativeShown ? false : true);
        if (c.withPicture) {
            // The picture takes the sprite's own size, 64 by 48.
            EXPECT_EQ(d->transform()->Find("Picture")->gameObject()->GetComponent<RectTransform>()->sizeDelta,
                      Vector2(64, 48));
        }
    }
    EXPECT_FALSE(templ->gameObject()->activeSelf());  // the template itself is never touched
    EXPECT_EQ(templ->headingText->text, "");
}

TEST_F(DialogBoxTest, TheFullVariantWritesTheBottomLineOnlyWhenTheTemplateHasOne) {
    // Set on the template before it is copied, so that the copy carries it.
    templ->hasBottomLine = true;
    GameObject* clone = Instantiate(*templ->gameObject());
    auto* box = clone->GetComponent<DialogBox>();
    // Called directly on the copy, because the façade's own call passes no bottom line to write.
    box->SetPopUpDetails("Plain", "H", "Yes", "No", "I", {}, std::nullopt);
    EXPECT_TRUE(box->bottomLineText->gameObject()->activeSelf());
    EXPECT_EQ(box->bottomLineText->text, "");  // none shows empty
    box->SetPopUpDetails("Plain", "H", "Yes", "No", "I", {}, std::string("Terms apply"));
    EXPECT_EQ(box->bottomLineText->text, "Terms apply");
}

TEST_F(DialogBoxTest, AnAutoDestroyDialogGoesTwoSecondsAfterItStarts) {
    templ->autoDestroy = true;
    facade->ShowPopUp("Notice", "Saved", "OK", "", "", {});
    // The two seconds run from the dialog's first frame. At 1.9 s it must still be there, and at
    // 1.9 + 0.2 = 2.1 s it must be gone.
    Frames(1);
    Seconds(1.9);
    EXPECT_NE(Dialog("Notice"), nullptr);
    Seconds(0.2);
    EXPECT_EQ(Dialog("Notice"), nullptr);
}

TEST_F(DialogBoxTest, AnyButtonClosesADialogWhateverItsName) {
    for (const char* name : {"AgePopUp", "Consent", "Whatever"}) {
        facade->ShowPopUp(name, "H", "OK", "Cancel", "Text", {});
        Frames(1);
        // Covers both buttons: "Consent" is closed with the negative one, the other two with the
        // positive one.
        Press(Dialog(name), std::string(name) == "Consent" ? "Negative" : "Positive");
        Frames(1);
        EXPECT_EQ(Dialog(name), nullptr) << name;
    }
    EXPECT_FALSE(Prefs::HasKey("RateUsClicked"));
}

class RateUsTest : public DialogBoxTest {
protected:
    void SetUp() override {
        // Must come first, since it builds the façade and the template that these tests show.
        DialogBoxTest::SetUp();
        script_ = dir / "opener.sh";
        // Writes each argument on its own line to a side file and then renames it, so args.txt
        // never appears half written. The folder is taken from the script's own path, so the
        // working directory does not matter.
        WriteFile(script_,
                  "#!/bin/sh\n"
                  "out=\"$(dirname \"$0\")/args.txt\"\n"
                  "printf '%s\\n' \"$@\" > \"$out.part\"\n"
                  "mv \"$out.part\" \"$out\"\n");
        // The script is started as a program, so it needs execute permission.
        std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
        SetUrlOpener({script_.string()});
    }
    void TearDown() override { SetUrlOpener({}); }
    std::string Opened() {
        // The opener runs as a separate process, so its output can be read only after that process
        // has ended.
        EXPECT_TRUE(WaitForDetachedProcesses(std::chrono::seconds(10)));
        return ReadFile(dir / "args.txt");
    }
    std::filesystem::path script_;
};

TEST_F(RateUsTest, NoClosesAndTheDialogComesAgain) {
    facade->ShowRateUsPopUp();
    GameObject* d = Dialog("RateUsPopUp");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(TextOf(d, "Heading"), "Will you Rate Us?");
    EXPECT_EQ(TextOf(d, "Instruction"), "You might have liked our game, tap on YES and give us a review.");
    EXPECT_EQ(TextOf(d, "Positive"), "Yes");
    EXPECT_EQ(TextOf(d, "Negative"), "No");
    EXPECT_EQ(At(d, "Positive").x, -150);
    Frames(1);
    Press(d, "Negative");
    Frames(1);
    EXPECT_EQ(Dialog("RateUsPopUp"), nullptr);
    // No stores nothing, which is why the next call shows the dialog again.
    EXPECT_FALSE(Prefs::HasKey("RateUsClicked"));
    facade->ShowRateUsPopUp();
    EXPECT_NE(Dialog("RateUsPopUp"), nullptr);
}

TEST_F(RateUsTest, YesOpensTheStorePageThenRemembersAndNeverAsksAgain) {
    facade->ShowRateUsPopUp();
    Frames(1);
    Press(Dialog("RateUsPopUp"), "Positive");
    // Checked before the next frame: the choice is stored during the press itself, while the
    // dialog goes only later.
    EXPECT_EQ(Prefs::GetString("RateUsClicked"), "true");
    Frames(1);
    EXPECT_EQ(Dialog("RateUsPopUp"), nullptr);
    // The script ends every argument with a newline, so this exact text also proves that the
    // opener got one argument and no more.
    EXPECT_EQ(Opened(), "https://store.example/store/apps/details?id=com.worktruck.game\n");
    facade->ShowRateUsPopUp();
    EXPECT_EQ(Dialog("RateUsPopUp"), nullptr);
    EXPECT_TRUE(log.Contains("User has rated this app, No need to show this pop up any more"));
}

TEST_F(RateUsTest, AButtonPressedBeforeTheDialogStartedDoesNothing) {
    facade->ShowRateUsPopUp();
    GameObject* d = Dialog("RateUsPopUp");
    // The early press is lost, not kept for later: after the first frame the dialog is still open
    // and nothing has been stored.
    Press(d, "Positive");  // not wired until its first frame
    Frames(1);
    EXPECT_NE(Dialog("RateUsPopUp"), nullptr);
    EXPECT_FALSE(Prefs::HasKey("RateUsClicked"));
}
