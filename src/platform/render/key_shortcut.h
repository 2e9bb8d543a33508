#pragma once
// Presses the button on its object when a key goes down: Escape for back or
// pause, Return for confirm. When several buttons answer the same key, the
// one drawn on top (the open panel over the screen behind it) wins, and a
// button that a panel covers is not pressed at all.
#include "platform/core/component.h"
#include "platform/input/keys.h"

namespace wt {

class KeyShortcut : public Component {
public:
    Key key = Key::Escape;

    static void Describe(TypeInfo<KeyShortcut>& t);
};

}  // namespace wt
