#pragma once
// Skid marks behind a vehicle or trailer: while a grounded tyre slides past
// `slip` (spinning, or drifting sideways), or the driven vehicle stops hard
// from speed (the brake pedal down, above 25 km/h), it lays
// a dark strip on the road (see SkidTrail), drawn by an object of its own at
// the scene's root so the marks stay where they were laid. Reads the
// WheeledBody of its object.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

#include <memory>

namespace wt {

class GameObject;
class SkidTrail;

class SkidMarks : public Component {
public:
    float slip = 0.4f;  // 0..1, how far a tyre slides before it marks the road
    Color color{0.09f, 0.09f, 0.1f, 1.f};

    SkidMarks();
    ~SkidMarks() override;
    // The strips laid so far.
    size_t strips() const;

    static void Describe(TypeInfo<SkidMarks>& t);

protected:
    void LateUpdate() override;

private:
    std::unique_ptr<SkidTrail> trail_;
    Ref<GameObject> marks_;
};

}  // namespace wt
