#pragma once
// The strip that tells the player their progress cannot be saved (a full
// disk, a read-only file system) and why. It lives on "SaveNotice", a canvas
// kept across scene loads, shows only while saving fails, and has the
// profile try again every second, so nothing of the session is lost once
// saving works again.
#include "platform/core/component.h"

#include <string>

namespace wt {

class GameObject;
class Text;

class SaveNotice : public Component {
public:
    Ref<GameObject> panel;
    Ref<Text> label;

    // Builds the notice's objects, kept across scene loads.
    static SaveNotice* Create();
    static std::string Caption(const std::string& problem);

    static void Describe(TypeInfo<SaveNotice>& t);

protected:
    void Update() override;
};

}  // namespace wt
