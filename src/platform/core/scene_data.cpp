/*
 * Turns a parsed scene or prefab document into a SceneData tree, expanding placed prefabs on the
 * way, and gives up at the first fault by throwing. DataReader walks the document recursively:
 * ReadNode hands an entry with a "prefab" key to ReadInstance, which loads the prefab, lets
 * Instantiate build its root, then lays the instance's own keys and overrides on top through the
 * same ApplyPatch. A Scope travels down with the JSON and settles which file is named, which
 * parameters apply and where relative object paths start. Component field values are only
 * collected here, not checked against their types.
 */
#include "platform/core/scene_data.h"

#include "platform/core/content.h"
#include "platform/core/json_file.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"

#include <algorithm>
#include <map>
#include <set>

namespace wt {
namespace {

// Checked before going one level down. A prefab placed by a scene is asked for at depth 0, so 16
// nested prefabs pass and the 17th, asked for at depth 16, is refused.
constexpr int kMaxPrefabDepth = 16;
// Far above the shipped gameplay scene (about 7 500): a bound on prefabs placed many times over each other.
constexpr size_t kMaxObjects = 200000;

// A prefab's parameters: their values, already read where they are given, and the file each is written in.
struct Params {
    // Must hold the same keys as files: Use and Inside look a name up in files only, then
    // dereference the find in values unchecked. Add to both maps or to neither.
    Json values = Json::object();
    std::map<std::string, std::string> files;
};

// Where values are read: the file they are written in; the parameters "$name" stands for (none in a scene
// file, nor inside a value that came whole from a parameter, which is final); where relative object paths
// start (null: at the scene roots).
struct Scope {
    std::string file;
    const Params* params = nullptr;
    NodeData* refBase = nullptr;
};

std::string At(const std::string& file, const std::string& path) { return file + ": object \"" + path + "\""; }

// Gives the name when the whole text is one parameter, so that the value keeps its JSON type:
// "$speed" with speed 5 becomes the number 5, while "${speed}" is left to Text and becomes the
// text "5". "$5 off" is plain text because of its space, but "$5" asks for a parameter named 5.
std::optional<std::string> WholeParameter(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    const std::string& s = j.get_ref<const std::string&>();
    if (s.size() > 1 && s[0] == '$' && s[1] != '{' && s.find_first_of(" /{}") == std::string::npos) return s.substr(1);
    return std::nullopt;
}

// Replaces "$name" values and "${name}" inside texts with the parameters' values. `from` becomes the file
// of the first parameter used that is written outside the scope's own file.
class Substitution {
public:
    Substitution(const Scope& scope, std::string where) : scope_(scope), where_(std::move(where)) {}

    // Object keys are kept as written; only values are replaced. What Use returns is not
    // substituted again, so a parameter whose value is "$other" stays that text.
    Json Apply(const Json& j) {
        if (auto key = WholeParameter(j)) return Use(*key);
        if (j.is_string()) return Text(j.get_ref<const std::string&>());
        if (j.is_array()) {
            Json a = Json::array();
            for (auto& e : j) a.push_back(Apply(e));
            return a;
        }
        if (j.is_object()) {
            Json o = Json::object();
            for (auto& [k, v] : j.items()) o[k] = Apply(v);
            return o;
        }
        return j;
    }

    std::string from;

private:
    const Json& Use(const std::string& key) {
        auto file = scope_.params->files.find(key);
        if (file == scope_.params->files.end()) throw DataError(where_ + ": unknown prefab parameter " + Quoted(key));
        if (from.empty() && file->second != scope_.file) from = file->second;
        return *scope_.params->values.find(key);
    }

    // Copies the stretch before each "${", then the value, and goes on behind the "}". In "Gate
    // ${n}" open is 5 and close is 8, so the key is the one character at 7; with n = 3 the result
    // is "Gate 3". Values that are not texts go in as their JSON.
    std::string Text(const std::string& s) {
        std::string out;
        size_t i = 0;
        while (i < s.size()) {
            size_t open = s.find("${", i);
            if (open == std::string::npos) {
                out += s.substr(i);
                break;
            }
            size_t close = s.find('}', open);
            if (close == std::string::npos) throw DataError(where_ + ": unclosed ${ in " + Quoted(s));
            out += s.substr(i, open - i);
            const Json& v = Use(s.substr(open + 2, close - open - 2));
            out += v.is_string() ? v.get<std::string>() : v.dump();
            i = close + 1;
        }
        return out;
    }

    const Scope& scope_;
    std::string where_;
};

// A value as the scope reads it, and the file it came from.
SourcedJson Value(const Json& raw, const Scope& s, const std::string& path) {
    // Without parameters nothing is replaced, so "$speed" in a scene file is an ordinary text, not
    // an error.
    if (!s.params) return {raw, s.file};
    Substitution sub(s, At(s.file, path));
    Json v = sub.Apply(raw);
    return {std::move(v), sub.from.empty() ? s.file : sub.from};
}

// A list or object to read item by item. One written as a whole "$name" is the parameter's value: final,
// and read where it is given.
std::pair<const Json*, Scope> Inside(const Json& raw, const Scope& s, const std::string& path) {
    if (!s.params) return {&raw, s};
    auto key = WholeParameter(raw);
    if (!key) return {&raw, s};
    auto file = s.params->files.find(*key);
    if (file == s.params->files.end()) throw DataError(At(s.file, path) + ": unknown prefab parameter " + Quoted(*key));
    // The null params keep a finished value from being substituted a second time. refBase stays
    // that of the place of use: a component list that a level passes to a prefab is reported under
    // the level's file, but its relative object paths start at the prefab's root.
    return {&*s.params->values.find(*key), Scope{file->second, nullptr, s.refBase}};
}

// Gives "?" instead of refusing a bad name, because messages need a path before the node exists;
// ApplyPatch makes the real check. ReadInstance also takes the instance's name from the path built
// with this.
std::string NameOf(const Json& j, const Scope& s, const std::string& path) {
    if (!j.is_object() || !j.contains("name")) return "?";
    SourcedJson name = Value(j["name"], s, path);
    return name.value.is_string() ? name.value.get<std::string>() : "?";
}

// Which keys an object entry takes, and whether its components merge into those of a type it already has.
enum class Patch { Plain, Instance, Override };

class DataReader {
public:
    SceneData data;

    void ReadScene(const Json& doc, const std::string& file) {
        if (!doc.is_object()) throw DataError(file + ": a scene file is an object with \"objects\"");
        for (auto& [k, v] : doc.items())
            if (k != "objects" && k != "name" && k != "comment") throw DataError(file + ": unknown key " + Quoted(k));
        if (!doc.contains("objects") || !doc["objects"].is_array())
            throw DataError(file + ": \"objects\" must be a list");
        const Scope scope{file};
        const Json& objects = doc["objects"];
        for (size_t i = 0; i < objects.size(); ++i) data.roots.push_back(ReadNode(objects[i], scope, nullptr, 0, i));
    }

    void ReadPrefabAlone(const Json& doc, const std::string& file) {
        chain_.push_back(file);
        data.roots.push_back(Instantiate(doc, file, Params{}, nullptr, 0, std::nullopt, file));
    }

private:
    // Each prefab is parsed once per reader, however often it is placed. Callers hold a reference
    // to one document while nested prefabs are added; std::map keeps it valid, which a container
    // that moves its elements would not.
    std::map<std::string, Json> prefabCache_;
    std::vector<std::string> chain_;  // the prefab files being placed, outermost first

    std::unique_ptr<NodeData> NewNode(NodeData* parent, const std::string& file, const std::string& path) {
        // Counted before allocating, so reading stops at object 200001. The depth limit alone
        // would not do: prefabs that each place the next one ten times reach 1000000 objects six
        // levels down.
        if (++data.nodeCount > kMaxObjects)
            throw DataError(At(file, path) + ": more than " + std::to_string(kMaxObjects) + " objects in one scene");
        auto node = std::make_unique<NodeData>();
        node->parent = parent;
        return node;
    }

    std::unique_ptr<NodeData> ReadNode(const Json& raw, const Scope& outer, NodeData* parent, int depth, size_t index) {
        const std::string parentPath = parent ? parent->Path() + "/" : "";
        auto [j, scope] = Inside(raw, outer, parentPath + "?");
        if (!j->is_object()) {
            const std::string entry =
                (parent ? At(scope.file, parent->Path()) + ": children" : scope.file + ": objects") + "[" +
                std::to_string(index) + "]";
            throw DataError(entry + " must be an object, found " + JsonTypeName(*j));
        }
        const std::string path = parentPath + NameOf(*j, scope, parentPath + "?");
        if (j->contains("prefab")) return ReadInstance(*j, scope, parent, depth, path);
        auto node = NewNode(parent, scope.file, path);
        ApplyPatch(*node, *j, scope, depth, path, Patch::Plain);
        return node;
    }

    // Works in a fixed order: the prefab itself, the instance's own keys, then the overrides.
    // Later values win, and an override path can also reach children that the instance has just
    // added.
    std::unique_ptr<NodeData> ReadInstance(const Json& j, const Scope& scope, NodeData* parent, int depth,
                                           const std::string& path) {
        const SourcedJson prefab = Value(j["prefab"], scope, path);
        const std::string where = At(prefab.file, path);
        if (!prefab.value.is_string()) throw DataError(where + ": \"prefab\" must be a content path");
        const std::string prefabPath = prefab.value.get<std::string>();
        if (std::find(chain_.begin(), chain_.end(), prefabPath) != chain_.end())
            throw DataError(where + ": prefab " + Quoted(prefabPath) + " places itself");
        if (depth >= kMaxPrefabDepth)
            throw DataError(where + ": prefabs nested more than " + std::to_string(kMaxPrefabDepth) + " deep");
        const Json& doc = LoadPrefabDoc(prefabPath, where);
        Params given;
        if (j.contains("params")) {
            auto [p, ps] = Inside(j["params"], scope, path);
            if (!p->is_object()) throw DataError(At(ps.file, path) + ": \"params\" must be an object");
            // Worked out in the placer's scope, since the prefab cannot see the names used there.
            // A value handed on keeps its first file: a speed set in a level and passed by one
            // prefab to another as "$speed" is still reported under the level.
            for (auto& [k, v] : p->items()) {
                SourcedJson value = Value(v, ps, path);
                given.values[k] = std::move(value.value);
                given.files[k] = std::move(value.file);
            }
        }
        // Named by the instance from the start, so that messages from inside the prefab show the scene's path.
        std::optional<std::string> rename;
        if (j.contains("name")) rename = path.substr(path.rfind('/') + 1);
        chain_.push_back(prefabPath);
        auto node = Instantiate(doc, prefabPath, given, parent, depth + 1, rename, where);
        // Popped before the instance's own children are read, so these may place the same prefab
        // again without counting as a loop. An exception skips the pop, which does no harm because
        // it ends the whole reading.
        chain_.pop_back();
        // The instance's own keys patch the prefab's root, read where the instance is written.
        const std::string here = node->Path();
        ApplyPatch(*node, j, scope, depth, here, Patch::Instance);
        if (j.contains("overrides")) {
            auto [ov, os] = Inside(j["overrides"], scope, here);
            if (!ov->is_object()) throw DataError(At(os.file, here) + ": \"overrides\" must be an object of paths");
            for (auto& [target, rawPatch] : ov->items()) {
                NodeData* into = FindRelative(*node, target);
                if (!into)
                    throw DataError(At(os.file, here) + ": override for " + Quoted(target) + ", which prefab " +
                                    prefabPath + " does not have");
                auto [patch, patchScope] = Inside(rawPatch, os, here);
                if (!patch->is_object())
                    throw DataError(At(patchScope.file, here) + ": override " + Quoted(target) + " must be an object");
                // Read in the placer's scope, not the prefab's, so relative object paths in an
                // override written in a level start at the scene roots. Patch::Override also
                // refuses "prefab", so a patch can alter this object but not swap it for another
                // prefab.
                ApplyPatch(*into, *patch, patchScope, depth, into->Path(), Patch::Override);
            }
        }
        return node;
    }

    std::unique_ptr<NodeData> Instantiate(const Json& doc, const std::string& prefabPath, const Params& given,
                                          NodeData* parent, int depth, const std::optional<std::string>& rename,
                                          const std::string& where) {
        if (!doc.is_object() || !doc.contains("root"))
            throw DataError(prefabPath + ": a prefab file is an object with \"root\" (and optional \"params\")");
        Params params;
        if (doc.contains("params")) {
            if (!doc["params"].is_object()) throw DataError(prefabPath + ": \"params\" must be an object");
            params.values = doc["params"];
            for (auto& [k, v] : params.values.items()) params.files[k] = prefabPath;
        }
        // Given values replace the defaults one by one, together with their file. A name the
        // prefab does not declare is refused, as a misspelt one would otherwise leave the default
        // in place unnoticed.
        for (auto& [k, v] : given.values.items()) {
            if (!params.files.count(k))
                throw DataError(where + ": prefab " + prefabPath + " has no parameter " + Quoted(k));
            params.values[k] = v;
            params.files[k] = given.files.at(k);
        }
        const std::string parentPath = parent ? parent->Path() + "/" : "";
        // The scope points at the local params. That holds because the root is read to its end
        // within this call and the tree keeps copies of the values, not pointers into params.
        auto [root, scope] = Inside(doc["root"], Scope{prefabPath, &params}, parentPath + "?");
        const std::string path = parentPath + (rename ? *rename : NameOf(*root, scope, parentPath + "?"));
        if (!root->is_object()) throw DataError(prefabPath + ": \"root\" must be an object");
        auto node = NewNode(parent, scope.file, path);
        // Paths inside a prefab are relative to its root.
        scope.refBase = node.get();
        ApplyPatch(*node, *root, scope, depth, path, Patch::Plain, rename);
        return node;
    }

    const Json& LoadPrefabDoc(const std::string& contentPath, const std::string& where) {
        if (auto it = prefabCache_.find(contentPath); it != prefabCache_.end()) return it->second;
        auto file = Content::Resolve(contentPath);
        if (!file)
            throw DataError(where + ": prefab path " + Quoted(contentPath) + " " + Content::Refusal(contentPath));
        std::string text;
        if (!ReadWholeFile(*file, text)) throw DataError(where + ": missing prefab \"" + contentPath + "\"");
        return prefabCache_[contentPath] = ParseJsonText(text, contentPath);
    }

    // An empty path or "." gives the starting object; ".." has no special meaning. Each segment
    // takes the first child of that name and does not go back: if only the second of two children
    // "A" has a "B", then "A/B" gives null.
    static NodeData* FindRelative(NodeData& from, const std::string& path) {
        NodeData* n = &from;
        for (std::string_view part : SplitPath(path)) {
            if (part == ".") continue;
            NodeData* next = nullptr;
            for (auto& c : n->children)
                if (c->name == part) {
                    next = c.get();
                    break;
                }
            if (!next) return nullptr;
            n = next;
        }
        return n;
    }

    // `path` names the object in messages until its name is read.
    void ApplyPatch(NodeData& node, const Json& j, const Scope& scope, int depth, const std::string& path, Patch kind,
                    const std::optional<std::string>& rename = std::nullopt) {
        static const std::set<std::string> keys = {"name",  "tag",        "active",   "position", "rotation",
                                                   "scale", "components", "children", "comment"};
        static const std::set<std::string> instanceKeys = {"prefab", "params", "overrides"};
        // Runs before the node is changed. Without it a misspelt key would be dropped silently;
        // "comment" is allowed and left unread.
        for (auto& [k, v] : j.items()) {
            if (keys.count(k) || (kind == Patch::Instance && instanceKeys.count(k))) continue;
            throw DataError(At(scope.file, path) + ": unknown key " + Quoted(k));
        }
        if (j.contains("name")) {
            SourcedJson name = Value(j["name"], scope, path);
            if (!name.value.is_string() || name.value.get<std::string>().empty() ||
                name.value.get<std::string>().find('/') != std::string::npos)
                throw DataError(At(name.file, path) + ": \"name\" must be a non-empty text without '/'");
            node.name = name.value.get<std::string>();
        }
        if (rename) node.name = *rename;
        const std::string here = node.Path();
        if (j.contains("tag")) {
            SourcedJson tag = Value(j["tag"], scope, here);
            if (!tag.value.is_string()) throw DataError(At(tag.file, here) + ": \"tag\" must be a text");
            node.tag = tag.value.get<std::string>();
        }
        if (j.contains("active")) {
            SourcedJson active = Value(j["active"], scope, here);
            if (!active.value.is_boolean())
                throw DataError(At(active.file, here) + ": \"active\" must be true or false");
            node.active = active.value.get<bool>();
        }
        // The pose is stored unconverted; the builder reports a bad one. A patch replaces the
        // whole value, not single numbers in it.
        if (j.contains("position")) node.position = Value(j["position"], scope, here);
        if (j.contains("rotation")) node.rotation = Value(j["rotation"], scope, here);
        if (j.contains("scale")) node.scale = Value(j["scale"], scope, here);
        if (j.contains("components")) {
            auto [list, inner] = Inside(j["components"], scope, here);
            if (!list->is_array()) throw DataError(At(inner.file, here) + ": \"components\" must be a list");
            for (auto& c : *list) MergeComponent(node, c, inner, here, kind != Patch::Plain);
        }
        if (j.contains("children")) {
            auto [list, inner] = Inside(j["children"], scope, here);
            if (!list->is_array()) throw DataError(At(inner.file, here) + ": \"children\" must be a list");
            // Children are appended, not matched by name: an instance that lists "Lamp" for a
            // prefab that has one gets two. Changing the existing one takes an entry in
            // "overrides".
            for (size_t i = 0; i < list->size(); ++i)
                node.children.push_back(ReadNode((*list)[i], inner, &node, depth, i));
        }
    }

    void MergeComponent(NodeData& node, const Json& raw, const Scope& outer, const std::string& path, bool merge) {
        auto [c, scope] = Inside(raw, outer, path);
        const SourcedJson type =
            c->is_object() && c->contains("type") ? Value((*c)["type"], scope, path) : SourcedJson{nullptr, scope.file};
        const std::string where = At(type.file, path);
        if (!type.value.is_string()) throw DataError(where + ": each component needs a \"type\"");
        const std::string name = type.value.get<std::string>();
        const TypeDesc* desc = TypeRegistry::Get().Find(name);
        if (!desc) throw DataError(where + ": unknown component " + Quoted(name));
        if (!desc->create) throw DataError(where + ": component " + Quoted(name) + " cannot be placed on its own");
        ComponentData* entry = nullptr;
        // The loop runs to its end, so among several components of this type the last one takes
        // the patch. Plain objects skip it and get one component per entry.
        if (merge)
            for (auto& existing : node.components)
                if (existing.type == name) entry = &existing;
        if (!entry) {
            node.components.push_back({name, desc, std::nullopt, {}});
            entry = &node.components.back();
        }
        for (auto& [k, v] : c->items()) {
            if (k == "type" || k == "comment") continue;
            SourcedJson value = Value(v, scope, path);
            if (k == "enabled") {
                if (!value.value.is_boolean())
                    throw DataError(At(value.file, path) + ": component " + Quoted(name) +
                                    ": \"enabled\" must be true or false");
                entry->enabled = value.value.get<bool>();
                continue;
            }
            // Appended even if the field is already listed. The loader sets fields in list order,
            // so with hp 5 from the prefab and hp 9 from the level the component ends at 9. The
            // replaced value is still converted, so a fault in it is reported too.
            entry->fields.push_back({k, std::move(value), scope.refBase});
        }
    }
};

}  // namespace

SceneData ReadSceneData(const Json& doc, const std::string& file) {
    DataReader reader;
    reader.ReadScene(doc, file);
    // The move is required: a member of a local is not moved implicitly, and SceneData cannot be
    // copied because of its unique_ptrs. The nodes keep their addresses, so parent and refBase
    // pointers stay valid.
    return std::move(reader.data);
}

SceneData ReadPrefabData(const Json& doc, const std::string& file) {
    DataReader reader;
    reader.ReadPrefabAlone(doc, file);
    return std::move(reader.data);
}

}  // namespace wt
