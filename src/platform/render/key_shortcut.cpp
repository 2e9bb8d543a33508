/*
 * Lets a key field be read from and written to JSON by name, and registers the shortcut's one
 * field. The traits must stand before Describe, which relies on them.
 */
#include "platform/render/key_shortcut.h"

#include "platform/core/field_error.h"
#include "platform/core/reflection.h"

namespace wt {

// Keys are written by name in scene files ("Escape", "Return", "T").
template <>
struct FieldTraits<Key> {
    static const char* Name() { return "key"; }
    // Throws on a non-string or an unknown name, and leaves k unchanged in both cases.
    static void FromJson(Key& k, const Json& j, FieldLoader&) {
        if (!j.is_string()) ThrowFieldType("a key name (\"Escape\", \"Return\", \"T\")", j);
        const auto found = KeyFromName(j.get<std::string>());
        if (!found) throw FieldError("unknown key \"" + j.get<std::string>() + "\" (names as scripts write them: Escape, Return, T, UpArrow)");
        k = *found;
    }
    static Json ToJson(const Key& k) { return std::string(KeyName(k)); }
    static void Remap(Key&, const RefRemapper&) {}
};

void KeyShortcut::Describe(TypeInfo<KeyShortcut>& t) { t.Field("key", &KeyShortcut::key); }

}  // namespace wt
