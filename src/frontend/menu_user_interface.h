#pragma once
// The main menu: menu panel, showroom, level selection, quit confirmation,
// the lives label and the sound switch.
#include "level/menu_state.h"
#include "platform/core/component.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace wt {

class MenuUserInterface : public Component, public MenuState {
public:
    std::vector<Ref<Button>> LevelsToiteract;
    Ref<GameObject> MainAd;
    Ref<GameObject> MenuPanel;
    Ref<GameObject> ShowRoom;
    Ref<GameObject> ShowroomPanel;
    Ref<GameObject> LevelsPanel;
    Ref<GameObject> ExitPanel;
    Ref<GameObject> Play;
    Ref<GameObject> Lock;
    Ref<Text> LevelNeededTounlock;
    Ref<Animator> mainMenu;
    Ref<GameObject> cam;
    std::vector<Ref<GameObject>> carRoom;
    Ref<GameObject> car1;
    Ref<GameObject> MusicOn;
    Ref<GameObject> MusicOff;
    bool IsmusicOn = true;
    Ref<GameObject> Loading;
    std::vector<std::string> temp;
    Ref<Text> LivesText;
    // Store pages of cross-promoted games and of this game (configuration).
    std::string Ad1Url;
    std::string QuiteAdUrl;
    std::string RateUrl;
    std::string Link1Url;
    std::string Link2Url;

    // Outlives the scene, as the values of MenuState do.
    static inline Ref<MenuUserInterface> instance;

    static MenuUserInterface* Instance();

    void MenuUI(std::string buttonName);
    void LevelToSelect(int levelNum);
    void SetLives();
    void Link1();
    void Link2();
    void showroom();

    static void Describe(TypeInfo<MenuUserInterface>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void LeaveShowroom();
};

}  // namespace wt
