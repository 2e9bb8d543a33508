#pragma once
// Placeholder for UI and object animation: scenes carry it, game code
// switches it on and off; nothing animates yet.
#include "platform/core/component.h"

#include <string>

namespace wt {

class Animator : public Component {
public:
    // Content path of the animation it will play.
    std::string controller;

    static void Describe(TypeInfo<Animator>& t);
};

}  // namespace wt
