#pragma once
// A short shot of the player's vehicle, played each time its object becomes
// active in the hierarchy (a mission switches its cut scene on): for
// `duration` seconds of game time the view swings round the vehicle from a
// three-quarter front shot to the spot behind it where the chase camera sits,
// eased, always looking at the vehicle; then the view is the player's camera
// again, with nothing to undo. The lens and clip planes are the player
// camera's.
//
// It only moves the eye. The object stays as the mission left it, the game
// clock, physics and the player's input go on (the vehicle is the player's
// through the shot: taking the pedals away mid-drive would feel like a fault,
// and a scripted run drives the same with or without a window). The camera
// button ends the shot early (Camera::SwitchView).
#include "platform/core/component.h"
#include "platform/core/field_traits.h"
#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace wt {

class CutSceneCamera : public Component {
public:
    float duration = 3.5f;  // game seconds
    // Round the vehicle, degrees from its nose towards its right; 180 is straight behind.
    float startAngle = 60;
    float endAngle = 180;
    float startDistance = 7;
    float startHeight = 1.8f;
    // The vehicle: `target`, or the first active object tagged "Player".
    Ref<GameObject> target;

    GameObject* FollowedObject() const;
    // Holds the view: started and not yet over (or ended early).
    bool playing() const { return playing_; }
    // Game seconds since the shot began.
    float elapsed() const { return elapsed_; }
    // Ends the shot now; the view goes back to the player's camera.
    void Skip() { playing_ = false; }

    // The eye `elapsed` seconds into the shot round a vehicle at this pose. It ends on `end`, where
    // the player's chase camera sits and looks, so handing back is no jump.
    void EyeAt(float elapsedSeconds, const Vector3& targetPosition, const Quaternion& targetRotation,
               const ChaseSpot& end, Vector3& eye, Quaternion& rotation) const;
    // The end of the shot for a player's camera: its chase spot as it is now (pulled back behind a
    // hitched trailer, brought in before a wall; from the default distance and height for the
    // cockpit view).
    static ChaseSpot EndOfShot(const Camera* handBackTo);

    static void Describe(TypeInfo<CutSceneCamera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override { playing_ = false; }
    void Update() override;

private:
    float elapsed_ = 0;
    bool playing_ = false;
};

}  // namespace wt
