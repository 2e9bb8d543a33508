#pragma once
// Per component type: its name, its fields by name and its callable methods
// by name. Scene files, buttons, Invoke and SendMessage all go through this.
#include "platform/core/component.h"
#include "platform/core/field_traits.h"

#include <cassert>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace wt {

enum class ArgKind { None, Int, Float, Bool, Text };
const char* ArgKindName(ArgKind kind);
ArgKind ArgKindOf(const MethodArg& arg);

struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<void(Component&, const Json&, FieldLoader&)> fromJson;
    std::function<void(const Component&, Json& out)> write;
    std::function<void(Component& to, const Component& from)> copy;
    std::function<void(Component&, const RefRemapper&)> remap;
    // For reference fields and lists of them: what they point at (null for empty slots).
    std::function<std::vector<Object*>(const Component&)> targets;
    // A reference the component cannot do without: a scene must set it (every slot, for a list).
    bool needed = false;

    // The field's value as scene data; callers include <nlohmann/json.hpp>.
    Json toJson(const Component& c) const;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;
};

struct TypeDesc {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Component>()> create;  // empty for abstract types
    const TypeDesc* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    // Base fields first, in declaration order.
    std::vector<const FieldInfo*> AllFields() const;
};

template <class T>
class TypeInfo;

class TypeRegistry {
public:
    static TypeRegistry& Get();

    // Registers T under `name` (calling T::Describe when T has one). Registering again returns the same entry.
    template <class T>
    const TypeDesc& Register(std::string name);
    // Registers T under its C++ name when it is not known yet.
    template <class T>
    const TypeDesc& Ensure();

    const TypeDesc* Find(std::string_view name) const;
    const TypeDesc* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

private:
    TypeDesc* Insert(std::string name, std::type_index type, bool& inserted);
    void Rename(TypeDesc& d, std::string name);
    mutable std::recursive_mutex mutex_;
    std::vector<std::unique_ptr<TypeDesc>> types_;
    std::unordered_map<std::string, TypeDesc*> byName_;
    std::unordered_map<std::type_index, TypeDesc*> byType_;
};

std::string CppTypeName(const std::type_info& type);

// The registered description of a component's own (most derived) type, or null.
inline const TypeDesc* DescOf(const Component& c) { return TypeRegistry::Get().Find(std::type_index(typeid(c))); }

template <class T>
class TypeInfo {
public:
    explicit TypeInfo(TypeDesc& d) : desc_(d) {}

    // Pulls in the fields and methods of a registered base component type.
    template <class B>
    TypeInfo& Base() {
        static_assert(std::is_base_of_v<B, T>);
        desc_.base = &TypeRegistry::Get().Ensure<B>();
        return *this;
    }

    template <class M, class C>
    TypeInfo& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "field of another class");
        using Traits = FieldTraits<M>;
        FieldInfo f;
        f.name = std::move(name);
        f.typeName = Traits::Name();
        f.fromJson = [member](Component& c, const Json& j, FieldLoader& l) {
            Traits::FromJson(static_cast<T&>(c).*member, j, l);
        };
        f.write = [member](const Component& c, Json& out) { Traits::ToJson(static_cast<const T&>(c).*member, out); };
        f.copy = [member](Component& to, const Component& from) {
            static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
        };
        f.remap = [member](Component& c, const RefRemapper& r) { Traits::Remap(static_cast<T&>(c).*member, r); };
        if constexpr (requires(const M& m, std::vector<Object*>& out) { Traits::Targets(m, out); }) {
            f.targets = [member](const Component& c) {
                std::vector<Object*> out;
                Traits::Targets(static_cast<const T&>(c).*member, out);
                return out;
            };
        }
        desc_.fields.push_back(std::move(f));
        return *this;
    }

    // Marks the field described last as a reference the scene must set.
    TypeInfo& Needed() {
        assert(!desc_.fields.empty() && desc_.fields.back().targets && "Needed() follows a reference field");
        desc_.fields.back().needed = true;
        return *this;
    }

    template <class R, class C, class... A>
    TypeInfo& Method(std::string name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>, "method of another class");
        static_assert(sizeof...(A) <= 1, "reflected methods take no argument or one");
        MethodInfo m;
        m.name = std::move(name);
        if constexpr (sizeof...(A) == 0) {
            m.arg = ArgKind::None;
            m.call = [fn](Component& c, const MethodArg&) { Run(c, [&] { return (static_cast<T&>(c).*fn)(); }); };
        } else {
            using Arg = std::remove_cvref_t<typename FirstArg<A...>::type>;
            m.arg = KindOf<Arg>();
            m.call = [fn](Component& c, const MethodArg& a) {
                Run(c, [&] { return (static_cast<T&>(c).*fn)(std::get<Arg>(a)); });
            };
        }
        desc_.methods.push_back(std::move(m));
        return *this;
    }

private:
    template <class... A>
    struct FirstArg {
        using type = void;
    };
    template <class A0>
    struct FirstArg<A0> {
        using type = A0;
    };
    // A method returning a routine is started on the component.
    template <class F>
    static void Run(Component& c, F&& f) {
        if constexpr (std::is_void_v<decltype(f())>)
            f();
        else
            c.StartRoutine(f());
    }
    template <class Arg>
    static constexpr ArgKind KindOf() {
        if constexpr (std::is_same_v<Arg, int>)
            return ArgKind::Int;
        else if constexpr (std::is_same_v<Arg, float>)
            return ArgKind::Float;
        else if constexpr (std::is_same_v<Arg, bool>)
            return ArgKind::Bool;
        else if constexpr (std::is_same_v<Arg, std::string>)
            return ArgKind::Text;
        else
            static_assert(sizeof(Arg) == 0, "reflected method argument must be int, float, bool or std::string");
    }
    TypeDesc& desc_;
};

template <class T>
concept Describable = requires(TypeInfo<T>& t) {
    T::Describe(t);
};

template <class T>
const TypeDesc& TypeRegistry::Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T>);
    std::lock_guard lock(mutex_);
    bool inserted = false;
    TypeDesc* d = Insert(name, typeid(T), inserted);
    if (!inserted) {
        // Met first as a field's type, it was filed under its C++ name: give it the name scene files use.
        if (d->name != name && d->name == CppTypeName(typeid(T))) Rename(*d, std::move(name));
        return *d;
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        d->create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    if constexpr (Describable<T>) {
        TypeInfo<T> info(*d);
        T::Describe(info);
    }
    return *d;
}

template <class T>
const TypeDesc& TypeRegistry::Ensure() {
    if (const TypeDesc* d = Find(std::type_index(typeid(T)))) return *d;
    return Register<T>(CppTypeName(typeid(T)));
}

template <class T>
const TypeDesc& RegisterType(std::string name) {
    return TypeRegistry::Get().Register<T>(std::move(name));
}

}  // namespace wt

// Reference fields need the complete object type wherever types are described.
#include "platform/core/game_object.h"
