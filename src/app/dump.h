#pragma once
// Objects and components as JSON, the way `dump` and `expect field` see them.
#include <nlohmann/json.hpp>

namespace wt {

class Component;
class GameObject;

nlohmann::json DumpComponent(const Component& c);
nlohmann::json DumpObject(const GameObject& go);

}  // namespace wt
