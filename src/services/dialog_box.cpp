/*
 * Fills a cloned pop-up with its texts and picture, lays it out for one or two buttons, and acts
 * on the press. The SetPopUpDetails variants share the small helpers below, which skip any element
 * that is not set, so a template may lack some of them. The name given there becomes the object's
 * name, and PositiveButtonCallBack later reads it back to choose its action. Either button ends by
 * destroying the whole dialog object.
 */
#include "services/dialog_box.h"

#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/sdk.h"
#include "platform/system/application.h"
#include "platform/system/open_url.h"
#include "platform/ui/rect_transform.h"

namespace wt {
namespace {

void SetText(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

void Show(const Ref<Text>& label, bool shown) {
    if (Text* t = label.Get()) t->gameObject()->SetActive(shown);
}

// Yields null both when the element is missing and when its object has no RectTransform, so
// callers need just one check.
template <class C>
RectTransform* RectOf(const Ref<C>& element) {
    C* c = element.Get();
    return c ? c->gameObject()->template GetComponent<RectTransform>() : nullptr;
}

template <class C>
void SetAnchoredX(const Ref<C>& element, float x) {
    if (RectTransform* rt = RectOf(element)) rt->anchoredPosition.x = x;
}

// A button's caption is the first label on it or below it.
void SetCaption(const Ref<Button>& button, const std::string& caption) {
    if (Button* b = button.Get())
        if (Text* label = b->gameObject()->GetComponentInChildren<Text>(true)) label->text = caption;
}

}  // namespace

void DialogBox::Start() {
    if (Button* yes = positiveButton.Get()) {
        // The listener holds a Ref instead of a bare this: a press that arrives once the dialog is
        // gone finds null and does nothing.
        Ref<DialogBox> self(this);
        yes->onClick.AddListener([self] {
            if (DialogBox* d = self.Get()) d->PositiveButtonCallBack();
        });
    }
    if (Button* no = negativeButton.Get()) {
        Ref<DialogBox> self(this);
        no->onClick.AddListener([self] {
            if (DialogBox* d = self.Get()) d->NegativeButtonCallBack();
        });
    }
    // The countdown of kAutoDestroySeconds begins here, in Start, and not when the details are
    // filled in.
    if (autoDestroy) Destroy(gameObject(), kAutoDestroySeconds);
}

// With a picture, the template's own positions stay as they are. Without one, the texts move to x
// = 0 and the buttons to -150 and +150, positive on the left. Only x changes; heights stay as the
// template has them.
void DialogBox::PictureHandling(const AssetRef<Sprite>& image) {
    if (image) {
        if (Image* picture = displayImage.Get()) {
            picture->sprite = image;
            picture->SetNativeSize();
        }
        // Returns even if the template has no displayImage: what is passed in decides the layout,
        // not what can be shown.
        return;
    }
    if (Image* picture = displayImage.Get()) picture->gameObject()->SetActive(false);
    SetAnchoredX(instructionText, 0);
    SetAnchoredX(headingText, 0);
    SetAnchoredX(positiveButton, -kButtonOffset);
    SetAnchoredX(negativeButton, kButtonOffset);
}

// Call this after PictureHandling, which without a picture puts the positive button at -150 and
// would undo the centring.
void DialogBox::CentrePositiveButton() {
    if (Button* no = negativeButton.Get()) no->gameObject()->SetActive(false);
    SetAnchoredX(positiveButton, 0);
}

void DialogBox::SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                                const std::string& positiveButtonText, const std::string& negativeButtonText,
                                const std::string& instruction, const AssetRef<Sprite>& image,
                                const std::optional<std::string>& bottomLine) {
    gameObject()->name = popUpName;
    SetText(headingText, heading);
    PictureHandling(image);
    SetText(instructionText, instruction);
    // The template's flag decides, not the argument: a bottomLine passed while hasBottomLine is
    // false is ignored and the label hidden. With the flag on, nullopt gives an empty line.
    if (hasBottomLine)
        SetText(bottomLineText, bottomLine.value_or(""));
    else
        Show(bottomLineText, false);
    SetCaption(positiveButton, positiveButtonText);
    SetCaption(negativeButton, negativeButtonText);
}

// The one-button variants leave the bottom line exactly as the template has it, whatever
// hasBottomLine says.
void DialogBox::SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                                const std::string& positiveButtonText, const std::string& instruction,
                                const AssetRef<Sprite>& image) {
    gameObject()->name = popUpName;
    SetText(headingText, heading);
    SetText(instructionText, instruction);
    PictureHandling(image);
    CentrePositiveButton();
    SetCaption(positiveButton, positiveButtonText);
}

void DialogBox::SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                                const std::string& positiveButtonText, const AssetRef<Sprite>& image) {
    gameObject()->name = popUpName;
    SetText(headingText, heading);
    PictureHandling(image);
    // Hiding the label's object also removes whatever text the template had in it.
    Show(instructionText, false);
    CentrePositiveButton();
    SetCaption(positiveButton, positiveButtonText);
}

void DialogBox::PositiveButtonCallBack() {
    // This must match the popUpName passed to SetPopUpDetails exactly; renaming the object in
    // between would turn the press into a plain close.
    if (gameObject()->name == "RateUsPopUp") {
        const AdsConfig* config = Sdk::Config();
        // A missing config and an unset prefix both end up as an empty string, so one test covers
        // the two.
        const std::string prefix = config ? config->storeUrlPrefix : std::string();
        if (prefix.empty())
            Log::Warning("no store address is configured (storeUrlPrefix); the store page stays closed");
        else
            OpenURL(prefix + "/store/apps/details?id=" + Application::Identifier());
        // Stored as the text "true", not as a number, and written whether or not a page was
        // opened.
        Prefs::SetString("RateUsClicked", "true");
    }
    // "AgePopUp", "Consent" and every other name: the press only closes the dialog.
    Destroy(gameObject());
}

void DialogBox::NegativeButtonCallBack() { Destroy(gameObject()); }

void DialogBox::Describe(TypeInfo<DialogBox>& t) {
    t.Field("headingText", &DialogBox::headingText)
        .Field("instructionText", &DialogBox::instructionText)
        .Field("displayImage", &DialogBox::displayImage)
        .Field("positiveButton", &DialogBox::positiveButton)
        .Field("negativeButton", &DialogBox::negativeButton)
        .Field("bottomLineText", &DialogBox::bottomLineText)
        .Field("autoDestroy", &DialogBox::autoDestroy)
        .Field("hasBottomLine", &DialogBox::hasBottomLine);
}

}  // namespace wt
