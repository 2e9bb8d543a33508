#pragma once
// Finds the references a component cannot do without (fields described with
// Needed()) that a built scene leaves empty, so content checks can name them.
#include <string>
#include <vector>

namespace wt {

class GameObject;

// One line per empty reference under `root` (inactive objects included):
// "Levels/Level7/CranePad: active.FinalPoint is empty".
std::vector<std::string> EmptyNeededReferences(const GameObject& root);

}  // namespace wt
