/*
 * Turns a live object or component into JSON through reflection. An object's dump puts its
 * transform, in local space, at the top level and nests a full dump of each other living
 * component. Children appear by name alone, so one call covers one object and does not descend the
 * tree.
 */
#include "app/dump.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

namespace wt {

nlohmann::json DumpComponent(const Component& c) {
    nlohmann::json j;
    j["type"] = c.TypeName();
    j["enabled"] = c.enabled();
    // A type the registry does not know still gets its type and enabled entries, just no fields.
    if (const TypeDesc* d = TypeRegistry::Get().Find(std::type_index(typeid(c))))
        for (const FieldInfo* f : d->AllFields()) j[f->name] = f->toJson(c);
    return j;
}

nlohmann::json DumpObject(const GameObject& go) {
    const Transform& t = *go.transform();
    nlohmann::json j;
    j["name"] = go.name;
    j["path"] = go.Path();
    j["tag"] = go.tag;
    j["activeSelf"] = go.activeSelf();
    j["activeInHierarchy"] = go.activeInHierarchy();
    FieldTraits<Vector3>::ToJson(t.localPosition, j["position"]);
    FieldTraits<Quaternion>::ToJson(t.localRotation, j["rotation"]);
    FieldTraits<Vector3>::ToJson(t.localScale, j["scale"]);
    j["components"] = nlohmann::json::array();
    for (auto& c : go.components())
        if (c.get() != &t && c->IsAlive()) j["components"].push_back(DumpComponent(*c));
    j["children"] = nlohmann::json::array();
    for (size_t i = 0; i < t.childCount(); ++i) j["children"].push_back(t.GetChild(i)->gameObject()->name);
    return j;
}

}  // namespace wt
