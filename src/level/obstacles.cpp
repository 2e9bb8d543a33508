/*
 * Turns trigger and collision contacts into a delayed end of the level. A contact sets a static
 * flag at once and schedules the visible result with Invoke, so in the gap a finish is ignored
 * after a failure, and an obstacle after a completion. When Carpick is set, a finish only hands
 * over to the joystick, and completion waits for LevelCompleteForFireLevel. The results go through
 * Scripts, which must carry the GameDesign whose panels are shown.
 */
#include "level/obstacles.h"

#include "level/game_design.h"
#include "level/sound_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/sdk/progress_analytics.h"
#include "services/ads_manager.h"

#include <algorithm>

namespace wt {
namespace {

// Takes a pointer to a SoundManager member, so callers can name a clip without having the manager.
// With no live manager or no audio source, nothing plays.
void PlayOnSoundManager(AssetRef<AudioClip> SoundManager::*clip) {
    SoundManager* sounds = SoundManager::Instance.Get();
    if (!sounds) return;
    if (AudioSource* source = sounds->sound.Get()) source->PlayOneShot(sounds->*clip);
}

}  // namespace

void Obstacles::Start() {
    Log::Info("{}", Prefs::GetInt("levels", 0));
    // These flags are static and would keep the last attempt's outcome after a reload; a leftover
    // isgameOver would make the finish trigger do nothing.
    IsCompleted = false;
    isgameOver = false;
    isgameComplete = false;
    // Replaces whatever the scene put in this field with the controller on the same object, or
    // with none.
    carController = gameObject()->GetComponent<VehicleController>();
}

void Obstacles::OnTriggerEnter(Collider& col) {
    const std::string& tag = col.gameObject()->tag;
    if (tag == "finish" && !isgameOver) {
        // Full brake, no throttle and gear 0 are set before the outcome is scheduled. Without a
        // controller the level still ends.
        if (VehicleController* car = carController.Get()) {
            car->brakeInput = 1;
            car->throttleInput = 0;
            car->currentGear = 0;
        }
        // In this case isgameComplete stays false, so touching an obstacle while aiming can still
        // fail the level.
        if (Carpick) {
            Invoke("JoyStickActive", 1.f);
        } else {
            isgameComplete = true;
            Log::Info("Complete");
            // Confetti comes after one second and the result panel after two, both counted from
            // the contact.
            Invoke("ConfettiEnable", 1.f);
            Invoke("levelComplete", 2.f);
        }
    }
    if (tag == "obstacle" && !isgameComplete) Fail();
}

// Only obstacles count here; a finish has to be a trigger. The other object may already be gone,
// hence the null test.
void Obstacles::OnCollisionEnter(Collision& collision) {
    GameObject* other = collision.gameObject.Get();
    if (other && other->tag == "obstacle" && !isgameComplete) Fail();
}

// The flag is set now and the panel follows two seconds later, so reaching the finish in between
// no longer completes the level.
void Obstacles::Fail() {
    isgameOver = true;
    Log::Info("game Overrrr!");
    Invoke("levelFail", 2.f);
}

// The same ending as a finish contact but without stopping the vehicle, for levels where the
// finish only starts the aiming.
void Obstacles::LevelCompleteForFireLevel() {
    isgameComplete = true;
    Log::Info("Complete");
    Invoke("ConfettiEnable", 1.f);
    Invoke("levelComplete", 2.f);
}

void Obstacles::ConfettiEnable() {
    PlayOnSoundManager(&SoundManager::Stars);
    SetActiveIfSet(Confetti1, true);
    SetActiveIfSet(Confetti2, true);
}

void Obstacles::JoyStickActive() {
    GameDesign* level = GameDesign::Instance();
    if (!level) return;
    // Switches off the whole object carrying the dashboard image, not just the image, before the
    // fire joystick appears.
    if (Image* dash = level->DashBoards.Get()) dash->gameObject()->SetActive(false);
    SetActiveIfSet(level->firejoystick, true);
}

// "LevelNo" still names the level just finished, because GameDesign advances it only on a later
// button command. The events and UnlockNextLevel rely on that; advancing earlier would report and
// unlock one level too far.
void Obstacles::levelComplete() {
    PlayOnSoundManager(&SoundManager::Win);
    IsCompleted = true;
    if (GameObject* scripts = Scripts.Get())
        if (auto* level = scripts->GetComponent<GameDesign>()) {
            SetActiveIfSet(level->HUD, false);
            SetActiveIfSet(level->GameCompletePanel, true);
        }
    StartRoutine(CashAnim());
    const std::string n = std::to_string(Prefs::GetInt("LevelNo", 0));
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->CustomEvent("Level_Complete");
        ads->CustomEvent("level_complete" + n);
    }
    ProgressAnalytics::ProgressionEvent(ProgressionStatus::Complete, "LevelComplete", n);
    ProgressAnalytics::CustomEvent("level_complete" + n);
    UnlockNextLevel();
}

// The menu enables the level buttons up to "levels": a finished level opens the next one.
void Obstacles::UnlockNextLevel() {
    // Finishing level 4 opens 5, and the cap keeps the value at 35 after the last level. The test
    // below only ever raises it: replaying level 4 with "levels" at 10 leaves 10.
    const int next = std::min(SaturatingAdd(Prefs::GetInt("LevelNo", 0), 1), 35);
    if (Prefs::GetInt("levels", 0) < next) Prefs::SetInt("levels", next);
}

void Obstacles::levelFail() {
    if (GameObject* scripts = Scripts.Get())
        if (auto* level = scripts->GetComponent<GameDesign>()) {
            SetActiveIfSet(level->HUD, false);
            SetActiveIfSet(level->GameFailPanel, true);
        }
    isaddsd = false;
}

Routine Obstacles::CashAnim() {
    // Iterates over its own copy because the routine pauses inside the loop; a change to
    // CashImages during a wait could otherwise invalidate the iteration. Icons appear 0.1 seconds
    // apart, so five take half a second.
    const std::vector<Ref<GameObject>> icons = CashImages;
    for (const auto& icon : icons) {
        co_await Wait(0.1f);
        SetActiveIfSet(icon, true);
    }
}

void Obstacles::CarStop() {
    if (auto* body = gameObject()->GetComponent<Rigidbody>()) body->SetKinematic(true);
}

Routine Obstacles::ChangeMat(Collision col) {
    const Ref<GameObject> contacted = col.gameObject;
    // Looks the renderer up afresh after each wait, since the object or its renderer may be
    // destroyed while the routine sleeps; a pointer kept across a wait could dangle.
    auto renderer = [&contacted]() -> MeshRenderer* {
        GameObject* go = contacted.Get();
        return go ? go->GetComponent<MeshRenderer>() : nullptr;
    };
    co_await Wait(kFlashSeconds);
    for (;;) {
        MeshRenderer* r = renderer();
        if (!r) co_return;
        r->material = materialToAssign;
        co_await Wait(kFlashSeconds);
        if (!(r = renderer())) co_return;
        r->material = materialOriginal;
        co_await Wait(kFlashSeconds);
    }
}

// The strings given to Invoke above match method names listed here, so renaming one means changing
// both places.
void Obstacles::Describe(TypeInfo<Obstacles>& t) {
    t.Field("Sun", &Obstacles::Sun)
        .Field("materialOriginal", &Obstacles::materialOriginal)
        .Field("materialToAssign", &Obstacles::materialToAssign)
        .Field("materialOriginalf", &Obstacles::materialOriginalf)
        .Field("materialToAssignf", &Obstacles::materialToAssignf)
        .Field("texture", &Obstacles::texture)
        .Field("Scripts", &Obstacles::Scripts)
        .Needed()
        .Field("RigidHurdle", &Obstacles::RigidHurdle)
        .Field("mat", &Obstacles::mat)
        .Field("objCol", &Obstacles::objCol)
        .Field("carController", &Obstacles::carController)
        .Field("handbrakeInput", &Obstacles::handbrakeInput)
        .Field("Confetti1", &Obstacles::Confetti1)
        .Needed()
        .Field("Confetti2", &Obstacles::Confetti2)
        .Needed()
        .Field("CashImages", &Obstacles::CashImages)
        .Field("Carpick", &Obstacles::Carpick)
        .Method("LevelCompleteForFireLevel", &Obstacles::LevelCompleteForFireLevel)
        .Method("ConfettiEnable", &Obstacles::ConfettiEnable)
        .Method("JoyStickActive", &Obstacles::JoyStickActive)
        .Method("levelComplete", &Obstacles::levelComplete)
        .Method("levelFail", &Obstacles::levelFail)
        .Method("CashAnim", &Obstacles::CashAnim)
        .Method("CarStop", &Obstacles::CarStop);
}

}  // namespace wt
