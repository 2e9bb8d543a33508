#pragma once
// A generic pop-up: heading, instruction, optional picture, one or two
// buttons and an optional bottom line. The façade clones the template,
// fills it with one of the SetPopUpDetails variants and puts it on the
// pop-up canvas; what the buttons do depends only on the dialog's name.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

#include <optional>
#include <string>

namespace wt {

class DialogBox : public Component {
public:
    static constexpr float kAutoDestroySeconds = 2.f;
    // Without a picture the buttons sit this far either side of the centre.
    static constexpr float kButtonOffset = 150.f;

    // Set on the template in the scene.
    Ref<Text> headingText;
    Ref<Text> instructionText;
    Ref<Image> displayImage;
    Ref<Button> positiveButton;
    Ref<Button> negativeButton;
    Ref<Text> bottomLineText;
    bool autoDestroy = false;
    bool hasBottomLine = false;

    // Two buttons. `image` empty: the picture-less layout.
    void SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                         const std::string& positiveButtonText, const std::string& negativeButtonText,
                         const std::string& instruction, const AssetRef<Sprite>& image,
                         const std::optional<std::string>& bottomLine);
    // One button, with instruction.
    void SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                         const std::string& positiveButtonText, const std::string& instruction,
                         const AssetRef<Sprite>& image);
    // One button, no instruction.
    void SetPopUpDetails(const std::string& popUpName, const std::string& heading,
                         const std::string& positiveButtonText, const AssetRef<Sprite>& image);

    static void Describe(TypeInfo<DialogBox>& t);

protected:
    void Start() override;

private:
    void PositiveButtonCallBack();
    void NegativeButtonCallBack();
    void PictureHandling(const AssetRef<Sprite>& image);
    void CentrePositiveButton();
};

}  // namespace wt
