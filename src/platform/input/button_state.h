#pragma once
// One key or pointer button as a frame sees it: held, and whether it went
// down or up during this frame.

namespace wt {

class ButtonState {
public:
    // Start of a frame: the previous frame's edges are over.
    void BeginFrame() {
        wentDown_ = wentUp_ = false;
        if (releaseNextFrame_) {
            releaseNextFrame_ = false;
            held_ = false;
            wentUp_ = true;
        }
    }

    // A device event, applied in arrival order.
    void Apply(bool down) {
        if (down) {
            if (releaseNextFrame_)
                releaseNextFrame_ = false;
            else if (!held_)
                held_ = wentDown_ = true;
        } else if (held_) {
            // A tap inside one frame must still be seen going down; it goes up next frame.
            if (wentDown_)
                releaseNextFrame_ = true;
            else {
                held_ = false;
                wentUp_ = true;
            }
        }
    }

    bool held() const { return held_; }
    bool wentDown() const { return wentDown_; }
    bool wentUp() const { return wentUp_; }

private:
    bool held_ = false;
    bool wentDown_ = false;
    bool wentUp_ = false;
    bool releaseNextFrame_ = false;
};

}  // namespace wt
