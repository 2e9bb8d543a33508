/*
 * Holds the table of described component types and answers lookups by name or by C++ type.
 * Register, a template in the header, calls Insert and then lets the type fill in its fields and
 * methods; other code reads the entry through Find, FindField and FindMethod. Descriptions link to
 * their base, so inherited members are found by following that chain. The registry's mutex guards
 * its table and maps, while a returned description is read without it.
 */
#include "platform/core/reflection.h"

#include <nlohmann/json.hpp>

#include <cxxabi.h>

#include <cstdlib>

namespace wt {

Json FieldInfo::toJson(const Component& c) const {
    Json out;
    write(c, out);
    return out;
}

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None:
            return "no argument";
        case ArgKind::Int:
            return "an int";
        case ArgKind::Float:
            return "a float";
        case ArgKind::Bool:
            return "a bool";
        case ArgKind::Text:
            return "a text";
    }
    return "?";
}

// Depends on the order of the alternatives in MethodArg; reordering them there means changing
// these numbers too.
ArgKind ArgKindOf(const MethodArg& arg) {
    switch (arg.index()) {
        case 1:
            return ArgKind::Int;
        case 2:
            return ArgKind::Float;
        case 3:
            return ArgKind::Bool;
        case 4:
            return ArgKind::Text;
        default:
            return ArgKind::None;
    }
}

// Starts at the most derived type, so a field there hides a base field of the same name.
const FieldInfo* TypeDesc::FindField(std::string_view field) const {
    for (const TypeDesc* d = this; d; d = d->base)
        for (const FieldInfo& f : d->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeDesc::FindMethod(std::string_view method) const {
    for (const TypeDesc* d = this; d; d = d->base)
        for (const MethodInfo& m : d->methods)
            if (m.name == method) return &m;
    return nullptr;
}

// The pointers lead into the fields vectors, so they hold only as long as no field is added to
// those types.
std::vector<const FieldInfo*> TypeDesc::AllFields() const {
    std::vector<const FieldInfo*> out;
    if (base) out = base->AllFields();
    for (const FieldInfo& f : fields) out.push_back(&f);
    return out;
}

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

// Expects the caller to hold the mutex, as Register does. For a known type the name argument is
// ignored and the existing entry returned.
TypeDesc* TypeRegistry::Insert(std::string name, std::type_index type, bool& inserted) {
    if (auto it = byType_.find(type); it != byType_.end()) {
        inserted = false;
        return it->second;
    }
    auto d = std::make_unique<TypeDesc>();
    d->name = std::move(name);
    d->type = type;
    // Each description has its own allocation, so this pointer stays valid when types_ grows.
    TypeDesc* raw = d.get();
    types_.push_back(std::move(d));
    byName_[raw->name] = raw;
    byType_[type] = raw;
    inserted = true;
    return raw;
}

void TypeRegistry::Rename(TypeDesc& d, std::string name) {
    // Must come before the name changes, since the old name is the key to remove.
    byName_.erase(d.name);
    d.name = std::move(name);
    byName_[d.name] = &d;
}

const TypeDesc* TypeRegistry::Find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeDesc* TypeRegistry::Find(std::type_index type) const {
    std::lock_guard lock(mutex_);
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& t : types_) out.push_back(t->name);
    return out;
}

std::string CppTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // Falls back to the raw compiler name when demangling fails.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop namespaces and template noise: "wt::(anonymous namespace)::Probe" -> "Probe".
    if (auto pos = name.rfind("::"); pos != std::string::npos && name.find('<') == std::string::npos)
        name = name.substr(pos + 2);
    return name;
}

std::string DisplayTypeName(const std::type_info& type) {
    if (const TypeDesc* d = TypeRegistry::Get().Find(std::type_index(type))) return d->name;
    return CppTypeName(type);
}

}  // namespace wt
