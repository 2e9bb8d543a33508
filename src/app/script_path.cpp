/*
 * Resolves a script path by moving a cursor through live objects. ResolveScriptPath finds where
 * the head ends, Head turns it into an object or component, and FieldStep and IndexStep then
 * replace the cursor once per ".field" or "[index]". Reference fields lead on to other objects,
 * while plain fields turn the cursor into a JSON value that only an index can enter further. A
 * step that cannot be taken throws through Fail, with the path read so far in the message.
 */
#include "app/script_path.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

#include <stdexcept>

namespace wt {
namespace {

// Where the walk stands: on an object, on a component (object is then its owner), on a plain
// value, or on a list of references. For a list isValue stays false; items serves a following
// index and value holds the JSON to show if the path ends there.
struct Cursor {
    GameObject* object = nullptr;
    Component* component = nullptr;
    bool isValue = false;
    nlohmann::json value;
    bool isList = false;
    std::vector<Object*> items;
};

[[noreturn]] void Fail(const std::string& path, const std::string& why) { throw std::runtime_error(path + ": " + why); }

// A null pointer fails both casts and so ends in "is empty".
Cursor FromObject(Object* o, const std::string& shown) {
    Cursor c;
    if (auto* go = dynamic_cast<GameObject*>(o)) {
        c.object = go;
    } else if (auto* comp = dynamic_cast<Component*>(o)) {
        c.component = comp;
        c.object = comp->gameObject();
    } else {
        Fail(shown, "is empty");
    }
    return c;
}

// Stops at the first active match and remembers the first inactive one as a fallback. With matches
// A (inactive), B (inactive), C (active) it gives C; without C it gives A. Null when nothing
// matches.
GameObject* FirstPreferringActive(const std::function<bool(GameObject&)>& matches) {
    GameObject* active = nullptr;
    GameObject* inactive = nullptr;
    ForEachObject([&](GameObject& go) {
        if (!matches(go)) return true;
        if (go.activeInHierarchy()) {
            active = &go;
            return false;
        }
        if (!inactive) inactive = &go;
        return true;
    });
    return active ? active : inactive;
}

Cursor Head(const std::string& head) {
    Cursor c;
    // A lone "@" or "#" has no name after it and is looked up as an ordinary path.
    if (head.size() > 1 && head[0] == '@') {
        const std::string type = head.substr(1);
        // Tells a misspelled type from a known type that no object carries at the moment.
        if (!TypeRegistry::Get().Find(type)) Fail(head, "unknown component type " + type);
        GameObject* go =
            FirstPreferringActive([&](GameObject& g) { return g.GetComponentByTypeName(type) != nullptr; });
        if (!go) Fail(head, "no object carries a " + type);
        c.object = go;
        // Setting the component limits a following field to it; after a tag or a plain path every
        // component of the object is searched.
        c.component = go->GetComponentByTypeName(type);
    } else if (head.size() > 1 && head[0] == '#') {
        const std::string tag = head.substr(1);
        c.object = FirstPreferringActive([&](GameObject& g) { return g.tag == tag; });
        if (!c.object) Fail(head, "no object has the tag " + tag);
    } else {
        c.object = FindByPath(head);
        if (!c.object) Fail(head, "no object at that path");
    }
    return c;
}

void FieldStep(Cursor& c, const std::string& field, const std::string& shown) {
    // A list of references needs an index before a field can follow.
    if (c.isValue || c.isList) Fail(shown, "a value has no field " + field);
    const FieldInfo* info = nullptr;
    Component* owner = nullptr;
    auto look = [&](Component* comp) {
        const TypeDesc* d = DescOf(*comp);
        if (const FieldInfo* f = d ? d->FindField(field) : nullptr) {
            info = f;
            owner = comp;
        }
    };
    if (c.component) {
        look(c.component);
    } else {
        // The first component in order that has the field wins. To reach a field of the same name
        // on a later one, start the path with "@" and its type.
        for (auto& comp : c.object->components()) {
            look(comp.get());
            if (info) break;
        }
    }
    if (!info) Fail(shown, "no field " + field);
    Cursor next;
    // Read even for reference fields, because whether the JSON is an array tells a list of
    // references from a single one.
    next.value = info->toJson(*owner);
    if (info->targets) {
        std::vector<Object*> targets = info->targets(*owner);
        if (next.value.is_array()) {
            next.isList = true;
            next.items = std::move(targets);
            return void(c = next);
        }
        // An unset single reference cannot be followed, so the path fails here even when it is the
        // last step.
        if (targets.empty() || !targets[0]) Fail(shown, "is empty");
        c = FromObject(targets[0], shown);
        return;
    }
    next.isValue = true;
    c = next;
}

// Indexes count from 0. An element of a reference list puts the cursor on that object or
// component; an element of a JSON array stays a value, so [[1,2],[3,4]] with [1][0] gives 3.
void IndexStep(Cursor& c, size_t index, const std::string& shown) {
    if (c.isList) {
        if (index >= c.items.size())
            Fail(shown, "index out of range (the list has " + std::to_string(c.items.size()) + ")");
        Object* o = c.items[index];
        if (!o) Fail(shown, "is empty");
        c = FromObject(o, shown);
        return;
    }
    if (c.isValue && c.value.is_array()) {
        if (index >= c.value.size())
            Fail(shown, "index out of range (the list has " + std::to_string(c.value.size()) + ")");
        // Copied out first, because the element lives inside the value about to be replaced.
        nlohmann::json v = c.value[index];
        c.value = v;
        return;
    }
    Fail(shown, "is not a list");
}

}  // namespace

PathTarget ResolveScriptPath(const std::string& path) {
    if (path.empty()) throw std::runtime_error("empty path");
    // The head ends at the first '.' or '[' — unless a longer prefix names an object
    // (object names may hold dots).
    size_t cut = path.find_first_of(".[");
    // Tries each cut in turn and keeps the last that names an object, so the longest wins. For
    // "Lv.1.speed" with an object "Lv.1", the cut moves from 2 to 4 and "speed" is the field. A
    // whole path that names an object has no steps at all. Heads with "@" or "#" skip this and end
    // at the first '.' or '['.
    if (path[0] != '@' && path[0] != '#') {
        for (size_t p = cut; p != std::string::npos; p = path.find_first_of(".[", p + 1))
            if (FindByPath(path.substr(0, p))) cut = p;
        if (FindByPath(path)) cut = std::string::npos;
    }
    Cursor c = Head(path.substr(0, cut));
    size_t i = cut;
    while (i != std::string::npos && i < path.size()) {
        const std::string shown = path.substr(0, i);
        if (path[i] == '.') {
            size_t end = path.find_first_of(".[", i + 1);
            std::string field = path.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            if (field.empty()) Fail(path, "empty field name");
            FieldStep(c, field, path.substr(0, end));
            // With no further step end is npos, which stops the loop.
            i = end;
        } else {
            size_t close = path.find(']', i);
            if (close == std::string::npos) Fail(path, "missing ]");
            std::string digits = path.substr(i + 1, close - i - 1);
            // Admits digits only, since stoul would also take signs and leading spaces.
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
                Fail(path, "index must be a number");
            IndexStep(c, std::stoul(digits), path.substr(0, close + 1));
            i = close + 1;
            (void)shown;
        }
    }
    PathTarget t;
    // A list of references is handed out as a plain value, so callers see only two outcomes: value
    // or object.
    if (c.isValue || c.isList) {
        t.isValue = true;
        t.value = c.value;
    } else {
        t.object = c.object;
        t.component = c.component;
    }
    return t;
}

}  // namespace wt
