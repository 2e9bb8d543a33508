#pragma once
// How each kind of reflected field reads from and writes to scene data:
// int, float, bool, text, vectors, quaternions, colours, enums, object and
// component references, assets (assets.h) and lists of these.
#include "platform/core/field_loader.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <string>
#include <typeinfo>
#include <vector>

namespace wt {

using Json = nlohmann::json;

class GameObject;

template <class T, class Enable = void>
struct FieldTraits;

namespace detail {
// Deduced so that GameObject need only be complete where a field is used.
template <class T, class G>
T* ComponentOn(G* go) {
    return go->template GetComponent<T>();
}
}  // namespace detail  // unsupported field type: no specialisation

// Enum fields read and write their names; register them with WT_ENUM_NAMES.
template <class E>
struct EnumTraits;

#define WT_ENUM_NAMES(E, ...)                                                     \
    template <>                                                                   \
    struct wt::EnumTraits<E> {                                                    \
        static constexpr std::pair<const char*, E> entries[] = {__VA_ARGS__};     \
    }

std::string JsonTypeName(const Json& j);
// The registered component name of a type, or its C++ name.
std::string DisplayTypeName(const std::type_info& type);
[[noreturn]] void ThrowFieldType(const char* expected, const Json& got);
// A number as a float; one beyond a float's range is refused rather than turned into infinity.
float JsonFloat(const Json& j);

template <>
struct FieldTraits<int> {
    static const char* Name() { return "int"; }
    static void FromJson(int& v, const Json& j, FieldLoader&);
    static Json ToJson(const int& v) { return v; }
    static void Remap(int&, const RefRemapper&) {}
};

template <>
struct FieldTraits<float> {
    static const char* Name() { return "float"; }
    static void FromJson(float& v, const Json& j, FieldLoader&) { v = JsonFloat(j); }
    static Json ToJson(const float& v) { return v; }
    static void Remap(float&, const RefRemapper&) {}
};

template <>
struct FieldTraits<bool> {
    static const char* Name() { return "bool"; }
    static void FromJson(bool& v, const Json& j, FieldLoader&) {
        if (!j.is_boolean()) ThrowFieldType("true or false", j);
        v = j.get<bool>();
    }
    static Json ToJson(const bool& v) { return v; }
    static void Remap(bool&, const RefRemapper&) {}
};

template <>
struct FieldTraits<std::string> {
    static const char* Name() { return "text"; }
    static void FromJson(std::string& v, const Json& j, FieldLoader&) {
        if (!j.is_string()) ThrowFieldType("a text", j);
        v = j.get<std::string>();
    }
    static Json ToJson(const std::string& v) { return v; }
    static void Remap(std::string&, const RefRemapper&) {}
};

template <glm::length_t N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static const char* Name() { return N == 2 ? "vector2" : N == 3 ? "vector3" : "vector4"; }
    static void FromJson(V& v, const Json& j, FieldLoader&) {
        if (!j.is_array() || j.size() != N) ThrowFieldType(N == 2 ? "[x, y]" : N == 3 ? "[x, y, z]" : "[x, y, z, w]", j);
        for (glm::length_t i = 0; i < N; ++i) v[i] = JsonFloat(j[i]);
    }
    static Json ToJson(const V& v) {
        Json a = Json::array();
        for (glm::length_t i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
    static void Remap(V&, const RefRemapper&) {}
};

// Quaternions are written as Euler degrees [x, y, z] or as [x, y, z, w].
template <>
struct FieldTraits<Quaternion> {
    static const char* Name() { return "quaternion"; }
    static void FromJson(Quaternion& q, const Json& j, FieldLoader& l);
    static Json ToJson(const Quaternion& q);
    static void Remap(Quaternion&, const RefRemapper&) {}
};

// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
template <>
struct FieldTraits<Color> {
    static const char* Name() { return "colour"; }
    static void FromJson(Color& c, const Json& j, FieldLoader& l);
    static Json ToJson(const Color& c) { return FormatColor(c); }
    static void Remap(Color&, const RefRemapper&) {}
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const char* Name() { return "enum"; }
    static void FromJson(E& v, const Json& j, FieldLoader&) {
        if (j.is_string()) {
            for (auto& [name, value] : EnumTraits<E>::entries)
                if (j.get<std::string>() == name) {
                    v = value;
                    return;
                }
            std::string names;
            for (auto& e : EnumTraits<E>::entries) names += std::string(names.empty() ? "" : ", ") + e.first;
            throw FieldError("unknown value " + j.dump() + " (expected one of " + names + ")");
        }
        if (j.is_number_integer()) {
            for (auto& e : EnumTraits<E>::entries)
                if (static_cast<int64_t>(e.second) == j.get<int64_t>()) {
                    v = e.second;
                    return;
                }
            throw FieldError("unknown value " + j.dump());
        }
        ThrowFieldType("a name", j);
    }
    static Json ToJson(const E& v) {
        for (auto& [name, value] : EnumTraits<E>::entries)
            if (value == v) return name;
        return static_cast<int64_t>(v);
    }
    static void Remap(E&, const RefRemapper&) {}
};

template <class T>
struct FieldTraits<Ref<T>> {
    static const char* Name() { return std::is_same_v<T, GameObject> ? "object reference" : "component reference"; }
    static void FromJson(Ref<T>& r, const Json& j, FieldLoader& l) {
        if (j.is_null()) {
            r.Reset();
            return;
        }
        if (!j.is_string()) ThrowFieldType("an object path or null", j);
        GameObject* go = l.ResolveObject(j.get<std::string>());
        if constexpr (std::is_same_v<T, GameObject>) {
            r = go;
        } else {
            T* c = detail::ComponentOn<T>(go);
            if (!c) throw FieldError("object \"" + j.get<std::string>() + "\" has no " + CppNameOf() + " component");
            r = c;
        }
    }
    static Json ToJson(const Ref<T>& r) {
        T* t = r.Get();
        if (!t) return nullptr;
        if constexpr (std::is_same_v<T, GameObject>) return t->Path();
        else return t->gameObject()->Path();
    }
    static void Remap(Ref<T>& r, const RefRemapper& map) {
        if (T* t = r.Get()) r = dynamic_cast<T*>(map(t));
    }
    static void Targets(const Ref<T>& r, std::vector<Object*>& out) { out.push_back(r.Get()); }
    static std::string CppNameOf() { return DisplayTypeName(typeid(T)); }
};

template <class E>
struct FieldTraits<std::vector<E>> {
    using Item = FieldTraits<E>;
    static std::string NameText() { return std::string("list of ") + Item::Name(); }
    static const char* Name() {
        static const std::string n = NameText();
        return n.c_str();
    }
    static void FromJson(std::vector<E>& v, const Json& j, FieldLoader& l) {
        if (!j.is_array()) ThrowFieldType("a list", j);
        std::vector<E> out(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            try {
                E item{};
                Item::FromJson(item, j[i], l);
                out[i] = std::move(item);
            } catch (const FieldError& e) {
                throw FieldError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        v = std::move(out);
    }
    static Json ToJson(const std::vector<E>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(Item::ToJson(e));
        return a;
    }
    static void Targets(const std::vector<E>& v, std::vector<Object*>& out)
        requires requires(const E& e) { Item::Targets(e, out); }
    {
        for (const auto& e : v) Item::Targets(e, out);
    }
    static void Remap(std::vector<E>& v, const RefRemapper& map) {
        if constexpr (!std::is_same_v<E, bool>)
            for (auto& e : v) Item::Remap(e, map);
    }
};

}  // namespace wt
