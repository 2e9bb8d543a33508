#pragma once
// Script paths: "Canvas/HUD/Pause", "@GameDesign" (first object carrying
// that component, active ones first), "#finish" (first object with that
// tag, active ones first), each optionally followed by ".field" and
// "[index]" steps through reference fields and lists.
#include <nlohmann/json.hpp>

#include <string>

namespace wt {

class Component;
class GameObject;

struct PathTarget {
    GameObject* object = nullptr;    // set when the path ends on an object or a component
    Component* component = nullptr;  // set when it ends on a component (its object is `object`)
    nlohmann::json value;            // set when it ends on a plain value
    bool isValue = false;
};

// Throws std::runtime_error with a message that says which step failed.
PathTarget ResolveScriptPath(const std::string& path);

}  // namespace wt
