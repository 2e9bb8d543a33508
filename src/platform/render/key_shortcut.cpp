/*
 * Teaches the field system to read and write a Key as its name, then registers the shortcut's one
 * field with it. The specialisation stands ahead of Describe because C++ wants it declared before
 * anything uses it.
 */
#include "platform/render/key_shortcut.h"

#include "platform/core/field_error.h"
#include "platform/core/reflection.h"

namespace wt {

// Keys are written by name in scene files ("Escape", "Return", "T").
template <>
struct FieldTraits<Key> {
    static const char* Name() { return "key"; }
    // The key is assigned only after the name has been found, so JSON that is not text or names no
    // key throws and leaves the old value in place.
    static void FromJson(Key& k, const Json& j, FieldLoader&) {
        const std::string* name = JsonText(j);
        if (!name) ThrowFieldType("a key name (\"Escape\", \"Return\", \"T\")", j);
        const auto found = KeyFromName(*name);
        if (!found)
            throw FieldError("unknown key \"" + *name + "\" (names as scripts write them: Escape, Return, T, UpArrow)");
        k = *found;
    }
    static void ToJson(const Key& k, Json& out) { JsonSetText(out, std::string(KeyName(k))); }
    // A key refers to no other object, so there is nothing to remap.
    static void Remap(Key&, const RefRemapper&) {}
};

void KeyShortcut::Describe(TypeInfo<KeyShortcut>& t) { t.Field("key", &KeyShortcut::key); }

}  // namespace wt
