/*
 * Maps each C++ field type, at compile time, to the code that handles its data. A FieldTraits
 * specialisation offers the same static calls: Name for messages, FromJson and ToJson for scene
 * data, and Remap for pointing references at clones once a template has been copied. References
 * and lists of them also have Targets, which collects the objects they point to. Lists pass each
 * call on to the traits of their item type, so they nest to any depth. Failures leave as
 * FieldError, with list positions added on the way out.
 */
#pragma once
// How each kind of reflected field reads from and writes to scene data:
// int, float, bool, text, vectors, quaternions, colours, enums, object and
// component references, assets (assets.h) and lists of these.
#include "platform/core/field_json.h"
#include "platform/core/field_loader.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

#include <array>
#include <string>
#include <typeinfo>
#include <vector>

namespace wt {

class GameObject;

// Declared but not defined, so a field of an unsupported type fails to compile. `Enable` is there
// for specialisations chosen by a condition, such as the one for enums.
template <class T, class Enable = void>
struct FieldTraits;

namespace detail {
// Deduced so that GameObject need only be complete where a field is used.
template <class T, class G>
T* ComponentOn(G* go) {
    // The `template` keyword is required because the type of `go` is itself a template parameter.
    return go->template GetComponent<T>();
}
}  // namespace detail

// Enum fields read and write their names; register them with WT_ENUM_NAMES.
template <class E>
struct EnumTraits;

// Takes entries of the form {"name", E::value}, at least one. Use it at global scope, since it
// specialises a template of namespace wt, and ahead of the first use of the enum as a field.
#define WT_ENUM_NAMES(E, ...)                                                 \
    template <>                                                               \
    struct wt::EnumTraits<E> {                                                \
        static constexpr std::pair<const char*, E> entries[] = {__VA_ARGS__}; \
    }

// The registered component name of a type, or its C++ name.
std::string DisplayTypeName(const std::type_info& type);

template <>
struct FieldTraits<int> {
    static const char* Name() { return "int"; }
    static void FromJson(int& v, const Json& j, FieldLoader&);
    static void ToJson(const int& v, Json& out) { JsonSetInt(out, v); }
    // Nothing to do for a plain value; the call exists so that lists and generic code can treat
    // all field kinds alike.
    static void Remap(int&, const RefRemapper&) {}
};

template <>
struct FieldTraits<float> {
    static const char* Name() { return "float"; }
    static void FromJson(float& v, const Json& j, FieldLoader&) { v = JsonFloat(j); }
    static void ToJson(const float& v, Json& out) { JsonSetFloat(out, v); }
    static void Remap(float&, const RefRemapper&) {}
};

template <>
struct FieldTraits<bool> {
    static const char* Name() { return "bool"; }
    static void FromJson(bool& v, const Json& j, FieldLoader&);
    static void ToJson(const bool& v, Json& out) { JsonSetBool(out, v); }
    static void Remap(bool&, const RefRemapper&) {}
};

template <>
struct FieldTraits<std::string> {
    static const char* Name() { return "text"; }
    static void FromJson(std::string& v, const Json& j, FieldLoader&) {
        // A number is not turned into text: 5 is refused where "5" is accepted.
        const std::string* text = JsonText(j);
        if (!text) ThrowFieldType("a text", j);
        v = *text;
    }
    static void ToJson(const std::string& v, Json& out) { JsonSetText(out, v); }
    static void Remap(std::string&, const RefRemapper&) {}
};

template <glm::length_t N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static const char* Name() { return N == 2 ? "vector2" : N == 3 ? "vector3" : "vector4"; }
    static void FromJson(V& v, const Json& j, FieldLoader&) {
        float a[N];
        // Read into a local array, so a bad item throws before `v` is touched.
        JsonReadFloats(j, a, N, N == 2 ? "[x, y]" : N == 3 ? "[x, y, z]" : "[x, y, z, w]");
        for (glm::length_t i = 0; i < N; ++i) v[i] = a[i];
    }
    static void ToJson(const V& v, Json& out) {
        float a[N];
        for (glm::length_t i = 0; i < N; ++i) a[i] = v[i];
        JsonWriteFloats(out, a, N);
    }
    static void Remap(V&, const RefRemapper&) {}
};

// Quaternions are written as Euler degrees [x, y, z] or as [x, y, z, w].
template <>
struct FieldTraits<Quaternion> {
    static const char* Name() { return "quaternion"; }
    static void FromJson(Quaternion& q, const Json& j, FieldLoader& l);
    static void ToJson(const Quaternion& q, Json& out);
    static void Remap(Quaternion&, const RefRemapper&) {}
};

// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
template <>
struct FieldTraits<Color> {
    static const char* Name() { return "colour"; }
    static void FromJson(Color& c, const Json& j, FieldLoader& l);
    // Written as text even when the colour was read from a list of numbers.
    static void ToJson(const Color& c, Json& out) { JsonSetText(out, FormatColor(c)); }
    static void Remap(Color&, const RefRemapper&) {}
};

// Picked for any enum type. Using it without WT_ENUM_NAMES for that enum fails to compile, because
// EnumTraits has no general definition.
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* Name() { return "enum"; }
    static void FromJson(E& v, const Json& j, FieldLoader&) {
        v = static_cast<E>(EnumFromJson(j, Names().data(), Names().size()));
    }
    static void ToJson(const E& v, Json& out) {
        EnumToJson(out, static_cast<int64_t>(v), Names().data(), Names().size());
    }
    static void Remap(E&, const RefRemapper&) {}

private:
    static const auto& Names() {
        // Built once, on first use, and shared by reading and writing. It turns each entry into
        // the untyped EnumName form, so that the search in field_json.cpp is compiled once rather
        // than for each enum.
        static const auto names = [] {
            constexpr auto& entries = EnumTraits<E>::entries;
            std::array<EnumName, std::size(entries)> out{};
            for (size_t i = 0; i < out.size(); ++i)
                out[i] = {entries[i].first, static_cast<int64_t>(entries[i].second)};
            return out;
        }();
        return names;
    }
};

// A reference is stored as the path of an object. For a component the path is that of its owner,
// and the field's type says which component to take from it.
template <class T>
struct FieldTraits<Ref<T>> {
    static const char* Name() { return std::is_same_v<T, GameObject> ? "object reference" : "component reference"; }
    static void FromJson(Ref<T>& r, const Json& j, FieldLoader& l) {
        if (JsonIsNull(j)) {
            r.Reset();
            return;
        }
        const std::string* path = JsonText(j);
        if (!path) ThrowFieldType("an object path or null", j);
        // Needs no null check: ResolveObject throws when the path leads nowhere.
        GameObject* go = l.ResolveObject(*path);
        if constexpr (std::is_same_v<T, GameObject>) {
            r = go;
        } else {
            T* c = detail::ComponentOn<T>(go);
            if (!c) throw FieldError("object \"" + *path + "\" has no " + CppNameOf() + " component");
            r = c;
        }
    }
    static void ToJson(const Ref<T>& r, Json& out) {
        T* t = r.Get();
        if (!t)
            JsonSetNull(out);
        else if constexpr (std::is_same_v<T, GameObject>)
            JsonSetText(out, t->Path());
        else
            JsonSetText(out, t->gameObject()->Path());
    }
    static void Remap(Ref<T>& r, const RefRemapper& map) {
        // An empty reference stays empty. A target outside the template maps to itself, so the
        // reference is kept; the cast leaves null if the mapped object is not a T.
        if (T* t = r.Get()) r = dynamic_cast<T*>(map(t));
    }
    // Empty references are passed on too, so the receiver must expect null entries.
    static void Targets(const Ref<T>& r, std::vector<Object*>& out) { out.push_back(r.Get()); }
    static std::string CppNameOf() { return DisplayTypeName(typeid(T)); }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    using Item = FieldTraits<E>;
    static std::string NameText() { return std::string("list of ") + Item::Name(); }
    static const char* Name() {
        // Kept in a static because the returned pointer must outlive the call.
        static const std::string n = NameText();
        return n.c_str();
    }
    static void FromJson(std::vector<E>& v, const Json& j, FieldLoader& l) {
        const size_t n = JsonListSize(j, "a list");
        // Filled aside and moved into `v` at the end, so a bad item leaves the old list as it was.
        std::vector<E> out(n);
        for (size_t i = 0; i < n; ++i) {
            try {
                // A separate item, not out[i], because std::vector<bool> hands out proxies that
                // cannot bind to the bool& FromJson takes.
                E item{};
                Item::FromJson(item, JsonItem(j, i), l);
                out[i] = std::move(item);
            } catch (const FieldError& e) {
                // Each level of nesting puts its index in front: a fault in the first item of the
                // third list reads "[2]: [0]: ...".
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        v = std::move(out);
    }
    static void ToJson(const std::vector<E>& v, Json& out) {
        JsonSetList(out);
        // Each appended slot is filled before the next append, as JsonAppend's reference requires.
        for (const auto& e : v) Item::ToJson(e, JsonAppend(out));
    }
    // Exists only when the item type has Targets, so code can ask with a requires test whether a
    // field holds references.
    static void Targets(const std::vector<E>& v, std::vector<Object*>& out) requires requires(const E& e) {
        Item::Targets(e, out);
    }
    {
        for (const auto& e : v) Item::Targets(e, out);
    }
    static void Remap(std::vector<E>& v, const RefRemapper& map) {
        // Bools hold no references, and `auto&` could not bind to the proxies of
        // std::vector<bool>.
        if constexpr (!std::is_same_v<E, bool>)
            for (auto& e : v) Item::Remap(e, map);
    }
};

}  // namespace wt
