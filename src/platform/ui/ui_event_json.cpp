// How UIEvent bindings read from and write to scene data.
#include "platform/core/game_object.h"
#include "platform/core/reflection.h"
#include "platform/ui/ui_event.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace wt {
namespace {

const char* GivenName(ArgKind kind) { return kind == ArgKind::None ? "none" : ArgKindName(kind); }

// The reference points into j, so it is good only as long as that JSON object lives and stays
// unchanged.
const std::string& RequiredText(const Json& j, const char* key, const char* what) {
    if (!j.contains(key) || !j[key].is_string())
        throw FieldError(std::string("a binding needs \"") + key + "\", " + what);
    return j[key].get_ref<const std::string&>();
}

// The argument as written, read as the kind the method takes where that is
// unambiguous (a whole number for a float).
MethodArg ReadArg(const Json& j, ArgKind wanted) {
    // No "arg" gives the empty argument, which fits only a method whose kind is None; an explicit
    // null is refused at the end.
    if (!j.contains("arg")) return {};
    const Json& a = j["arg"];
    if (a.is_string()) return a.get<std::string>();
    if (a.is_boolean()) return a.get<bool>();
    if (a.is_number_integer()) {
        // A method taking a float accepts 2 as well as 2.0. The reverse does not hold: 2.0 stays a
        // float and fails the kind check of a method taking an int.
        if (wanted == ArgKind::Float) return a.get<float>();
        // Read at 64 bits first, so 3000000000 is reported as out of range instead of being
        // narrowed to some other int.
        const auto v = a.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            throw FieldError("\"arg\" " + a.dump() + " is out of range for an int");
        return static_cast<int>(v);
    }
    if (a.is_number_float()) return a.get<float>();
    throw FieldError("\"arg\" must be a text, a number or true/false, found " + JsonTypeName(a));
}

// Turns one JSON object into a binding, or throws a FieldError at the first rule it breaks. The
// names are copied into the binding, which therefore does not depend on the JSON afterwards.
UIEventBinding ReadBinding(const Json& j, FieldLoader& loader) {
    if (!j.is_object()) ThrowFieldType("a binding {\"target\", \"component\", \"method\"[, \"arg\"]}", j);
    // A misspelt key is an error, so a mistyped "arg" cannot pass for a call without one.
    // "comment" is accepted and ignored.
    for (auto& [key, value] : j.items())
        if (key != "target" && key != "component" && key != "method" && key != "arg" && key != "comment")
            throw FieldError("unknown key \"" + key + "\" in a binding (it has target, component, method and arg)");
    const std::string& path = RequiredText(j, "target", "an object path");
    const std::string& typeName = RequiredText(j, "component", "a component type name");
    const std::string& methodName = RequiredText(j, "method", "a method name");

    GameObject* go = loader.ResolveObject(path);
    // Handled before the registry lookup: target holds a Component, so the object is represented
    // by its transform, and SetActive is the one method allowed.
    if (typeName == UIEventBinding::kObject) {
        if (methodName != "SetActive") throw FieldError("a GameObject binding can only call SetActive");
        UIEventBinding b{go->transform(), typeName, methodName, ReadArg(j, ArgKind::Bool)};
        // A missing "arg" ends here too, reported as "none".
        if (ArgKindOf(b.arg) != ArgKind::Bool)
            throw FieldError(std::string("GameObject.SetActive takes a bool, the binding gives ") +
                             GivenName(ArgKindOf(b.arg)));
        return b;
    }
    const TypeDesc* type = TypeRegistry::Get().Find(typeName);
    if (!type) throw FieldError("unknown component type \"" + typeName + "\"");
    // An unknown type, a type the object does not carry and an unknown method each get their own
    // message.
    Component* target = go->GetComponentByTypeName(typeName);
    if (!target) throw FieldError("object \"" + path + "\" has no " + typeName + " component");
    const MethodInfo* method = type->FindMethod(methodName);
    if (!method) throw FieldError(typeName + " has no method " + methodName);

    UIEventBinding b{target, typeName, methodName, ReadArg(j, method->arg)};
    const ArgKind given = ArgKindOf(b.arg);
    // ReadArg only converts whole numbers to floats, so any other mismatch, a text for a bool say,
    // is caught here.
    if (given != method->arg)
        throw FieldError(typeName + "." + methodName + " takes " + ArgKindName(method->arg) + ", the binding gives " +
                         GivenName(given));
    return b;
}

// Each alternative of the variant becomes its own JSON type. The empty one needs its own branch
// because std::monostate has no JSON form.
Json ArgToJson(const MethodArg& arg) {
    return std::visit(
        [](const auto& v) -> Json {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
                return nullptr;
            else
                return v;
        },
        arg);
}

}  // namespace

// Reads into a local list and moves it over only once every entry has passed, so a failure leaves
// the event's bindings as they were. Listeners added in code are not touched.
void FieldTraits<UIEvent>::FromJson(UIEvent& e, const Json& j, FieldLoader& l) {
    if (!j.is_array()) ThrowFieldType("a list of bindings", j);
    std::vector<UIEventBinding> read;
    for (size_t i = 0; i < j.size(); ++i) {
        try {
            read.push_back(ReadBinding(j[i], l));
        } catch (const FieldError& err) {
            // Puts the entry's zero-based place before the message: a fault in the third binding
            // starts with "[2]: ".
            throw FieldError("[" + std::to_string(i) + "]: " + err.what());
        }
    }
    e.bindings = std::move(read);
}

// A "GameObject" binding writes its object's path like the rest, since its target is that object's
// transform.
void FieldTraits<UIEvent>::ToJson(const UIEvent& e, Json& out) {
    out = Json::array();
    for (const UIEventBinding& b : e.bindings) {
        const Component* target = b.target.Get();
        // A binding whose target has gone shows as such rather than vanishing from dumps.
        Json item = {{"target", target ? Json(target->gameObject()->Path()) : Json(nullptr)},
                     {"component", b.component},
                     {"method", b.method}};
        // "arg" is left out when there is none, as ReadArg would refuse a null.
        if (!std::holds_alternative<std::monostate>(b.arg)) item["arg"] = ArgToJson(b.arg);
        out.push_back(std::move(item));
    }
}

// Points each live target at what the map gives for it; a result that is not a Component leaves
// the target null. Targets already gone are passed over.
void FieldTraits<UIEvent>::Remap(UIEvent& e, const RefRemapper& map) {
    for (UIEventBinding& b : e.bindings)
        if (Component* c = b.target.Get()) b.target = dynamic_cast<Component*>(map(c));
}

void FieldTraits<UIEvent>::Targets(const UIEvent& e, std::vector<Object*>& out) {
    // A target that has gone is pushed as null, so the entries added match the bindings one for
    // one and callers must expect nulls.
    for (const UIEventBinding& b : e.bindings) out.push_back(b.target.Get());
}

}  // namespace wt
