/*
 * Builds a small canvas tree in code and keeps it in step with the profile's save state. Create
 * wires the strip and label into the component and runs Update once, so the notice is right from
 * the start. Each later Update retries the save, then reads the problem text, which is empty while
 * there is nothing to report.
 */
#include "level/save_notice.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace wt {
namespace {

// Over the game, under the adverts.
constexpr int kNoticeOrder = 29000;

RectTransform* Place(GameObject* go, Vector2 size, Vector2 anchor, Vector2 position) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->sizeDelta = size;
    // One point serves as anchor and pivot: {0.5, 0} with offset {0, 20} puts the strip's bottom
    // edge 20 units above the bottom centre of its parent.
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    return rt;
}

}  // namespace

SaveNotice* SaveNotice::Create() {
    GameObject* root = CreateGameObject("SaveNotice");
    Place(root, {1920, 1080}, {0.5f, 0.5f}, {0, 0});
    root->AddComponent<Canvas>()->sortingOrder = kNoticeOrder;
    DontDestroyOnLoad(root);

    GameObject* strip = CreateGameObject("Panel", root->transform());
    Place(strip, {1500, 70}, {0.5f, 0.f}, {0, 20});
    auto* backing = strip->AddComponent<Image>();
    backing->color = Color{0.55f, 0.08f, 0.06f, 0.92f};
    backing->raycastTarget = false;  // it lies over the pedals and buttons: they must still take presses
    GameObject* text = CreateGameObject("Text", strip->transform());
    Place(text, {1460, 60}, {0.5f, 0.5f}, {0, 0});
    auto* label = text->AddComponent<Text>();
    label->fontSize = 30;

    auto* notice = root->AddComponent<SaveNotice>();
    notice->panel = strip;
    notice->label = label;
    notice->Update();
    return notice;
}

std::string SaveNotice::Caption(const std::string& problem) {
    return "Progress cannot be saved: " + problem + ". The game keeps trying.";
}

void SaveNotice::Update() {
    Prefs::RetrySaving();
    const std::string problem = Prefs::SaveProblem();
    if (Text* t = label.Get()) t->text = problem.empty() ? "" : Caption(problem);
    // Acts only when the strip's state disagrees with the problem text. Only the strip is hidden:
    // the component sits on the root, which stays active so that Update keeps running.
    if (GameObject* p = panel.Get(); p && p->activeSelf() == problem.empty()) p->SetActive(!problem.empty());
}

void SaveNotice::Describe(TypeInfo<SaveNotice>& t) {
    t.Field("panel", &SaveNotice::panel).Field("label", &SaveNotice::label);
}

}  // namespace wt
