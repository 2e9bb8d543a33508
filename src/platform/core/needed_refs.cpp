/*
 * Walks an object tree, parents before children, and writes a line for each needed reference field
 * whose target is null or whose list is empty. The type description supplies a component's fields,
 * and the field's targets function lists what they point at. Components whose type is not
 * registered are passed over.
 */
#include "platform/core/needed_refs.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

namespace wt {
namespace {

// "active" alone, or "active[1]" for the second of several on one object.
std::string ComponentName(const GameObject& go, const Component& c, const TypeDesc& d) {
    int index = 0, count = 0;
    // The index counts components of the same type only, so an unrelated one in between does not
    // shift it.
    for (const auto& other : go.components()) {
        if (DescOf(*other) != &d) continue;
        if (other.get() == &c) index = count;
        ++count;
    }
    return count > 1 ? d.name + "[" + std::to_string(index) + "]" : d.name;
}

void CheckComponent(const GameObject& go, const Component& c, std::vector<std::string>& out) {
    const TypeDesc* d = DescOf(c);
    if (!d) return;
    for (const FieldInfo* f : d->AllFields()) {
        if (!f->needed) continue;
        const std::string field = go.Path() + ": " + ComponentName(go, c, *d) + "." + f->name;
        const std::vector<Object*> targets = f->targets(c);
        // An empty list has no slot to name, so it gets its own wording and the loop below does
        // nothing.
        if (targets.empty()) out.push_back(field + " has no entries");
        for (size_t i = 0; i < targets.size(); ++i) {
            if (targets[i]) continue;
            // Targets {a, null} in a list give "[1] is empty"; a single reference gets no number.
            const bool list = f->typeName.rfind("list of ", 0) == 0;
            out.push_back(field + (list ? "[" + std::to_string(i) + "]" : "") + " is empty");
        }
    }
}

void Walk(const GameObject& go, std::vector<std::string>& out) {
    for (const auto& c : go.components()) CheckComponent(go, *c, out);
    const Transform* t = go.transform();
    for (size_t i = 0; i < t->childCount(); ++i) Walk(*t->GetChild(i)->gameObject(), out);
}

}  // namespace

std::vector<std::string> EmptyNeededReferences(const GameObject& root) {
    std::vector<std::string> out;
    Walk(root, out);
    return out;
}

}  // namespace wt
