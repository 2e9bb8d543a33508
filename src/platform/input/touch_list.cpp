/*
 * Keeps the touches in three parallel vectors, where one index means the same press in each, so
 * they must grow, shrink and move together. Apply adds and updates entries, and BeginFrame drops
 * those whose up edge has been shown.
 */
#include "platform/input/touch_list.h"

namespace wt {

void TouchList::BeginFrame() {
    size_t kept = 0;
    for (size_t i = 0; i < touches_.size(); ++i) {
        touches_[i].state.BeginFrame();
        // Up last frame: seen by everyone, now gone. A tap still shows its up edge this frame.
        if (!touches_[i].state.held() && !touches_[i].state.wentUp()) continue;
        // Moves kept entries down in place, which preserves press order.
        touches_[kept] = touches_[i];
        fingers_[kept] = fingers_[i];
        lifted_[kept] = lifted_[i];
        ++kept;
    }
    touches_.resize(kept);
    fingers_.resize(kept);
    lifted_.resize(kept);
}

// Skips lifted entries, since a finger pressed again in the same frame has its old touch still
// listed beside the new one.
size_t TouchList::LiveIndex(int64_t finger) const {
    for (size_t i = 0; i < touches_.size(); ++i)
        if (fingers_[i] == finger && !lifted_[i]) return i;
    return kNone;
}

const TouchPoint* TouchList::Live(int64_t finger) const {
    const size_t i = LiveIndex(finger);
    return i == kNone ? nullptr : &touches_[i];
}

// nextId_ is not reset, so later presses still get fresh ids.
void TouchList::CancelAll() {
    touches_.clear();
    fingers_.clear();
    lifted_.clear();
}

void TouchList::Apply(int64_t finger, Vector2 position, TouchPhase phase) {
    const size_t i = LiveIndex(finger);
    if (i == kNone) {
        if (phase != TouchPhase::Began) return;
        TouchPoint t;
        t.id = nextId_++;
        t.position = position;
        t.state.Apply(true);
        touches_.push_back(t);
        fingers_.push_back(finger);
        lifted_.push_back(false);
        return;
    }
    touches_[i].position = position;
    if (phase == TouchPhase::Ended) {
        touches_[i].state.Apply(false);
        lifted_[i] = true;
    }
}

}  // namespace wt
