/*
 * Builds object trees from scene and prefab JSON in two stages. DataReader turns the text into a
 * tree of NodeData, filling in prefabs, their parameters and their overrides; a DataError there
 * ends the load with a single message. Builder then creates the objects with their components, and
 * only afterwards sets component fields, so a reference can point at an object anywhere in the
 * tree. Builder collects its errors and carries on, but a build that is not ok hands back no
 * roots.
 */
#include "platform/core/scene_loader.h"

#include "platform/core/content.h"
#include "platform/core/field_traits.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace wt {
namespace {

// The error list can grow one longer than this, by the closing line that says more were left out.
constexpr size_t kMaxErrors = 20;
// Counts prefabs inside prefabs, not levels of children. It is what ends the recursion when a
// prefab includes itself.
constexpr int kMaxPrefabDepth = 16;

struct NodeData;

// One field value as written in the data. The path base is kept with each field because one
// component can get some fields from a prefab and others from the scene that patches it.
struct FieldData {
    std::string name;
    Json value;
    NodeData* refBase;  // relative paths start here; null: paths are from the scene roots
};

// A component to be created. `file` is the file that first listed it and is named in error
// messages.
struct ComponentData {
    std::string type;
    const TypeDesc* desc = nullptr;
    // Empty when the data does not say, and then the component keeps the state it was created
    // with.
    std::optional<bool> enabled;
    std::vector<FieldData> fields;
    std::string file;
};

// One object as described by the data, before it exists. Nodes are held by unique_ptr so that the
// raw pointers to them, in `parent` and in FieldData::refBase, survive the growth of the lists.
struct NodeData {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    // Kept as raw JSON and converted in Builder::Create; null means not given, which leaves the
    // transform's own value.
    Json position, rotation, scale;
    std::string file;
    std::vector<ComponentData> components;
    std::vector<std::unique_ptr<NodeData>> children;
    NodeData* parent = nullptr;
    // Not owned. Set by Builder::Create, so it may be used only once that node has been created.
    GameObject* built = nullptr;

    std::string Path() const { return parent ? parent->Path() + "/" + name : name; }
};

// Thrown while reading the tree; carries a finished message.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string LineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return std::to_string(line) + ":" + std::to_string(col);
}

Json ParseJson(const std::string& text, const std::string& name) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // Cuts the JSON library's exception tag from the front of the message.
        if (auto pos = what.find("parse error"); pos != std::string::npos) what = what.substr(pos);
        // The library counts bytes from 1, so one is taken off to get an offset; 0 is kept as it
        // is and reports 1:1.
        throw DataError(name + ":" + LineAndColumn(text, e.byte ? e.byte - 1 : 0) + ": " + what);
    }
}

// Reads in binary mode so that the byte offsets of parse errors match the file. `out` is left
// alone when the file cannot be opened.
bool ReadFile(const std::filesystem::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Replaces "$name" values and "${name}" inside texts with the prefab's parameters.
Json Substitute(const Json& j, const Json& params, const std::string& where) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // A text that is nothing but "$name" becomes the parameter itself and keeps its JSON type:
        // with speed = 5, "$speed" gives the number 5. Texts such as "$5 off" or "$a/b" do not
        // qualify and stay as written.
        if (s.size() > 1 && s[0] == '$' && s[1] != '{' && s.find_first_of(" /{}") == std::string::npos) {
            std::string key = s.substr(1);
            if (!params.contains(key)) throw DataError(where + ": unknown prefab parameter \"" + key + "\"");
            return params[key];
        }
        std::string out;
        size_t i = 0;
        // Copies the plain text between markers and puts in the values: with id = 3, "Door_${id}"
        // copies "Door_", adds "3" and ends as "Door_3".
        while (i < s.size()) {
            size_t open = s.find("${", i);
            if (open == std::string::npos) {
                out += s.substr(i);
                break;
            }
            size_t close = s.find('}', open);
            if (close == std::string::npos) throw DataError(where + ": unclosed ${ in \"" + s + "\"");
            out += s.substr(i, open - i);
            std::string key = s.substr(open + 2, close - open - 2);
            if (!params.contains(key)) throw DataError(where + ": unknown prefab parameter \"" + key + "\"");
            const Json& v = params[key];
            // Texts go in as they are, because dump() would put quotes around them.
            out += v.is_string() ? v.get<std::string>() : v.dump();
            i = close + 1;
        }
        return out;
    }
    if (j.is_array()) {
        Json a = Json::array();
        for (auto& e : j) a.push_back(Substitute(e, params, where));
        return a;
    }
    if (j.is_object()) {
        Json o = Json::object();
        // Keys are not substituted, only values. A value that came from a parameter is not
        // searched again for further markers.
        for (auto& [k, v] : j.items()) o[k] = Substitute(v, params, where);
        return o;
    }
    return j;
}

// Reads JSON into NodeData trees. It must outlive the Builder that uses its roots, because the
// nodes belong to it.
class DataReader {
public:
    std::vector<std::unique_ptr<NodeData>> roots;
    // Counts prefab roots and their children as well as plain objects; the loader uses it to work
    // out the progress total.
    size_t nodeCount = 0;

    void ReadScene(const Json& doc, const std::string& file) {
        if (!doc.is_object()) throw DataError(file + ": a scene file is an object with \"objects\"");
        // Unknown keys are errors, so a misspelled key is reported instead of being silently
        // ignored.
        for (auto& [k, v] : doc.items())
            if (k != "objects" && k != "name" && k != "comment")
                throw DataError(file + ": unknown key \"" + k + "\"");
        if (!doc.contains("objects") || !doc["objects"].is_array())
            throw DataError(file + ": \"objects\" must be a list");
        // The null path base makes references in the scene's own objects start from the scene
        // roots.
        for (auto& n : doc["objects"]) roots.push_back(ReadNode(n, file, nullptr, nullptr, 0));
    }

    void ReadPrefabAlone(const Json& doc, const std::string& file) {
        // No parameters are given here, so the prefab is built with the defaults in its own
        // "params".
        roots.push_back(InstantiatePrefabDoc(doc, file, Json::object(), nullptr, 0, file));
    }

private:
    // Parsed prefab files by content path, so a prefab used many times is read once. LoadPrefabDoc
    // returns references into this map that are still in use while nested prefabs are added;
    // std::map keeps its entries in place, which a vector would not.
    std::map<std::string, Json> prefabCache_;

    std::unique_ptr<NodeData> ReadNode(const Json& j, const std::string& file, NodeData* parent, NodeData* refBase,
                                       int depth) {
        // Built before the check that j is an object, hence the is_object guard around the name.
        std::string where = file + ": object \"" + (parent ? parent->Path() + "/" : "") +
                            (j.is_object() && j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                                                          : std::string("?")) +
                            "\"";
        if (!j.is_object()) throw DataError(file + ": an object entry must be a JSON object, found " + JsonTypeName(j));
        std::unique_ptr<NodeData> node;
        if (j.contains("prefab")) {
            node = ReadPrefabInstance(j, file, parent, refBase, depth, where);
        } else {
            node = std::make_unique<NodeData>();
            node->parent = parent;
            node->file = file;
            ++nodeCount;
            ApplyPatch(*node, j, file, refBase, depth, where, false, false);
        }
        return node;
    }

    // Applies three layers in order: the prefab's root, the instance's own keys, then the
    // overrides. Later layers win, so an override beats an instance key for the same value.
    std::unique_ptr<NodeData> ReadPrefabInstance(const Json& j, const std::string& file, NodeData* parent,
                                                 NodeData* refBase, int depth, const std::string& where) {
        if (!j["prefab"].is_string()) throw DataError(where + ": \"prefab\" must be a content path");
        if (depth >= kMaxPrefabDepth) throw DataError(where + ": prefabs nested too deep (a prefab that includes itself?)");
        const std::string prefabPath = j["prefab"].get<std::string>();
        const Json& doc = LoadPrefabDoc(prefabPath, where);
        Json params = j.value("params", Json::object());
        if (!params.is_object()) throw DataError(where + ": \"params\" must be an object");
        auto node = InstantiatePrefabDoc(doc, prefabPath, params, parent, depth + 1, where);
        // The instance's own keys patch the prefab's root, in the scene's context.
        ApplyPatch(*node, j, file, refBase, depth, where, true, true);
        if (j.contains("overrides")) {
            const Json& ov = j["overrides"];
            if (!ov.is_object()) throw DataError(where + ": \"overrides\" must be an object of paths");
            for (auto& [path, patch] : ov.items()) {
                // Looked up after the instance's keys were applied, so children added by the
                // instance can be overridden too. A "." path means the prefab's root.
                NodeData* target = FindRelative(*node, path);
                if (!target) throw DataError(where + ": override for \"" + path + "\", which the prefab does not have");
                if (!patch.is_object()) throw DataError(where + ": override \"" + path + "\" must be an object");
                // Overrides are not read as instances, so "prefab", "params" and "overrides" are
                // refused inside them.
                ApplyPatch(*target, patch, file, refBase, depth, where + " (override \"" + path + "\")", false, true);
            }
        }
        return node;
    }

    std::unique_ptr<NodeData> InstantiatePrefabDoc(const Json& doc, const std::string& prefabPath, const Json& given,
                                                   NodeData* parent, int depth, const std::string& where) {
        if (!doc.is_object() || !doc.contains("root"))
            throw DataError(prefabPath + ": a prefab file is an object with \"root\" (and optional \"params\")");
        // The prefab's "params" are both the list of allowed names and their defaults: with
        // {"speed": 1} declared, giving {"speed": 5} yields 5, and giving an undeclared name is an
        // error.
        Json params = doc.value("params", Json::object());
        for (auto& [k, v] : given.items()) {
            if (!params.contains(k)) throw DataError(where + ": prefab " + prefabPath + " has no parameter \"" + k + "\"");
            params[k] = v;
        }
        // Runs before any child is read, so "$name" in the "params" of a nested prefab is already
        // replaced. That is how an outer parameter is handed on to an inner prefab.
        Json root = Substitute(doc["root"], params, prefabPath);
        auto node = std::make_unique<NodeData>();
        node->parent = parent;
        node->file = prefabPath;
        ++nodeCount;
        // Paths inside a prefab are relative to its root.
        ApplyPatch(*node, root, prefabPath, node.get(), depth, prefabPath + ": object \"" + RootName(root) + "\"", false,
                   false);
        return node;
    }

    static std::string RootName(const Json& j) {
        return j.is_object() && j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "?";
    }

    const Json& LoadPrefabDoc(const std::string& contentPath, const std::string& where) {
        if (auto it = prefabCache_.find(contentPath); it != prefabCache_.end()) return it->second;
        auto file = Content::Resolve(contentPath);
        if (!file) throw DataError(where + ": prefab path \"" + contentPath + "\" must be relative to the content folder");
        std::string text;
        if (!ReadFile(*file, text)) throw DataError(where + ": missing prefab \"" + contentPath + "\"");
        return prefabCache_[contentPath] = ParseJson(text, contentPath);
    }

    // Follows a path through the data nodes, since no objects exist yet. The first child of a
    // given name is taken; a path with no names in it gives `from` itself.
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

    // A patch on a prefab's object merges components of a type it already has; plain objects append.
    void ApplyPatch(NodeData& node, const Json& j, const std::string& file, NodeData* refBase, int depth,
                    const std::string& where, bool isInstance, bool merge) {
        static const std::set<std::string> keys = {"name",     "tag",        "active",   "position",  "rotation",
                                                   "scale",    "components", "children", "comment"};
        static const std::set<std::string> instanceKeys = {"prefab", "params", "overrides"};
        // Checks the keys before applying anything from the patch.
        for (auto& [k, v] : j.items()) {
            if (keys.count(k) || (isInstance && instanceKeys.count(k))) continue;
            throw DataError(where + ": unknown key \"" + k + "\"");
        }
        if (j.contains("name")) {
            // Paths use '/' between names and SplitPath drops empty ones, so an object named
            // otherwise could not be reached by path.
            if (!j["name"].is_string() || j["name"].get<std::string>().empty() ||
                j["name"].get<std::string>().find('/') != std::string::npos)
                throw DataError(where + ": \"name\" must be a non-empty text without '/'");
            node.name = j["name"].get<std::string>();
        }
        if (j.contains("tag")) {
            if (!j["tag"].is_string()) throw DataError(where + ": \"tag\" must be a text");
            node.tag = j["tag"].get<std::string>();
        }
        if (j.contains("active")) {
            if (!j["active"].is_boolean()) throw DataError(where + ": \"active\" must be true or false");
            node.active = j["active"].get<bool>();
        }
        // A later patch replaces the whole stored value; nothing is merged axis by axis here.
        if (j.contains("position")) node.position = j["position"];
        if (j.contains("rotation")) node.rotation = j["rotation"];
        if (j.contains("scale")) node.scale = j["scale"];
        if (j.contains("components")) {
            if (!j["components"].is_array()) throw DataError(where + ": \"components\" must be a list");
            for (auto& c : j["components"]) MergeComponent(node, c, file, refBase, where, merge);
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) throw DataError(where + ": \"children\" must be a list");
            // Children are added after those already there and never matched by name; changing an
            // existing child takes an override.
            for (auto& c : j["children"]) node.children.push_back(ReadNode(c, file, &node, refBase, depth));
        }
    }

    void MergeComponent(NodeData& node, const Json& c, const std::string& file, NodeData* refBase,
                        const std::string& where, bool merge) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            throw DataError(where + ": each component needs a \"type\"");
        const std::string type = c["type"].get<std::string>();
        const TypeDesc* desc = TypeRegistry::Get().Find(type);
        if (!desc) throw DataError(where + ": unknown component \"" + type + "\"");
        // Checked here so that Builder can call create without testing it.
        if (!desc->create) throw DataError(where + ": component \"" + type + "\" cannot be placed on its own");
        ComponentData* spec = nullptr;
        // When patching a prefab's object, an entry changes the component of that type already
        // there, the last one if there are several. Without `merge`, two entries of one type make
        // two components.
        if (merge)
            for (auto& existing : node.components)
                if (existing.type == type) spec = &existing;
        if (!spec) {
            node.components.push_back({type, desc, std::nullopt, {}, file});
            // Points into the vector, so it holds only until the next component is added.
            spec = &node.components.back();
        }
        for (auto& [k, v] : c.items()) {
            if (k == "type" || k == "comment") continue;
            if (k == "enabled") {
                if (!v.is_boolean()) throw DataError(where + ": component \"" + type + "\": \"enabled\" must be true or false");
                spec->enabled = v.get<bool>();
                continue;
            }
            // Appended even if the field is already listed. With speed 1 from the prefab and 5
            // from the patch, SetFields sets 1 and then 5, so the order of this list decides which
            // value stays.
            spec->fields.push_back({k, v, refBase});
        }
    }
};

// Turns the NodeData trees into objects. It passes itself as the FieldLoader when values are
// converted, so that object paths in them can be resolved against the tree being built. Its
// counters are not reset, so one Builder serves one Run.
class Builder : public FieldLoader {
public:
    // Keeps references to the specs and the progress callback, so both must live until Run
    // returns.
    Builder(std::vector<std::unique_ptr<NodeData>>& specs, size_t total, const SceneLoader::Progress& progress)
        : specs_(specs), total_(total), progress_(progress) {}

    SceneBuild Run() {
        SceneBuild out;
        for (auto& s : specs_) out.roots.push_back(Create(*s, nullptr, out));
        // Must wait until all roots are created: ResolveObject goes through NodeData::built, which
        // would still be null for objects further down the file.
        for (auto& s : specs_) SetFields(*s, out);
        if (progress_) progress_(1.f);
        // Drops the partly filled tree, so a caller never gets objects with missing fields or
        // references.
        if (!out.ok()) out.roots.clear();
        return out;
    }

    GameObject* ResolveObject(const std::string& path) override {
        GameObject* found = nullptr;
        // In a prefab's field "Door/Handle" starts at the prefab's root, and a leading '/' starts
        // from the scene roots instead. With no base, as for fields written in the scene, both
        // forms start from the roots. An empty path means the base if there is one and is an error
        // otherwise.
        if (currentBase_ && (path.empty() || path[0] != '/')) {
            GameObject* base = currentBase_->built;
            if (path.empty() || path == ".") found = base;
            else if (Transform* t = base->transform()->Find(path)) found = t->gameObject();
        } else {
            found = FindAbsolute(path);
        }
        if (!found) throw FieldError("no object at path \"" + path + "\"");
        return found;
    }

private:
    GameObject* FindAbsolute(const std::string& path) const {
        auto parts = SplitPath(path);
        if (parts.empty()) return nullptr;
        for (auto& s : specs_) {
            // Several roots may share a name; each is tried until one has the rest of the path.
            if (s->name != parts[0]) continue;
            Transform* t = s->built->transform();
            std::string rest;
            // Joins the remaining names again without empty segments: "/Room//Door" looks for
            // "Door" under Room, and "Room" alone leaves nothing to look for and gives the root.
            for (size_t i = 1; i < parts.size(); ++i) rest += std::string(i > 1 ? "/" : "") + std::string(parts[i]);
            if (Transform* f = rest.empty() ? t : t->Find(rest)) return f->gameObject();
        }
        return nullptr;
    }

    void Error(SceneBuild& out, std::string text) {
        if (out.errors.size() < kMaxErrors) out.errors.push_back(std::move(text));
        else if (out.errors.size() == kMaxErrors) out.errors.push_back("(more errors not shown)");
    }

    // Creates one object and then its children. The raw pointer in spec.built relies on something
    // else owning the object: the build's list for a root, the parent for a child, which is why
    // the returned pointer can be dropped for children.
    std::shared_ptr<GameObject> Create(NodeData& spec, Transform* parent, SceneBuild& out) {
        auto go = std::make_shared<GameObject>(spec.name);
        spec.built = go.get();
        go->tag = spec.tag;
        if (parent) Lifecycle::AddChild(*parent, go);
        Transform& t = *go->transform();
        const std::string where = spec.file + ": object \"" + spec.Path() + "\"";
        // A bad value is noted and the build goes on, so one load can report several mistakes. The
        // transform values after the bad one are skipped for this object.
        try {
            if (!spec.position.is_null()) FieldTraits<Vector3>::FromJson(t.localPosition, spec.position, *this);
            if (!spec.rotation.is_null()) FieldTraits<Quaternion>::FromJson(t.localRotation, spec.rotation, *this);
            if (!spec.scale.is_null()) FieldTraits<Vector3>::FromJson(t.localScale, spec.scale, *this);
        } catch (const FieldError& e) {
            Error(out, where + ": transform: " + e.what());
        }
        for (auto& c : spec.components) {
            std::shared_ptr<Component> comp = c.desc->create();
            if (c.enabled) comp->SetEnabled(*c.enabled);
            // Components have to be added in the order of the specs, because SetFields finds them
            // again by their index.
            go->AddComponent(std::move(comp));
        }
        if (!spec.active) go->SetActive(false);
        for (auto& child : spec.children) Create(*child, go->transform(), out);
        ++done_;
        // Each node is counted twice, once here and once in SetFields, hence the total of twice
        // the node count. With 100 nodes the calls come at 64, 128 and 192 of 200, that is 0.32,
        // 0.64 and 0.96, and Run adds the final 1.
        if (progress_ && total_ > 0 && (done_ % 64 == 0)) progress_(static_cast<float>(done_) / total_);
        return go;
    }

    void SetFields(NodeData& spec, SceneBuild& out) {
        GameObject& go = *spec.built;
        // Components of one type keep their order, so match them up by position among their kind.
        size_t index = 1;  // 0 is the transform
        for (auto& c : spec.components) {
            // Counts on Create having added one component for each spec and nothing else; anything
            // extra in between would shift the index and set fields on the wrong component.
            Component& comp = *go.components()[index++];
            for (auto& f : c.fields) {
                const std::string where = c.file + ": object \"" + spec.Path() + "\": component \"" + c.type +
                                          "\": field \"" + f.name + "\"";
                // Also finds fields described by a base type.
                const FieldInfo* info = c.desc->FindField(f.name);
                if (!info) {
                    Error(out, where + ": unknown field");
                    continue;
                }
                // Set only around this one conversion, so that ResolveObject uses the base of the
                // file the value was written in.
                currentBase_ = f.refBase;
                // Both kinds of exception become an entry in the error list, so one bad value does
                // not hide the mistakes after it.
                try {
                    info->fromJson(comp, f.value, *this);
                } catch (const FieldError& e) {
                    Error(out, where + ": " + e.what());
                } catch (const std::exception& e) {
                    Error(out, where + ": " + e.what());
                }
                currentBase_ = nullptr;
            }
        }
        for (auto& child : spec.children) SetFields(*child, out);
        ++done_;
        if (progress_ && total_ > 0 && (done_ % 64 == 0)) progress_(static_cast<float>(done_) / total_);
    }

    std::vector<std::unique_ptr<NodeData>>& specs_;
    size_t total_;
    size_t done_ = 0;
    const SceneLoader::Progress& progress_;
    NodeData* currentBase_ = nullptr;
};

SceneBuild Fail(std::string message) {
    SceneBuild b;
    b.errors.push_back(std::move(message));
    return b;
}

}  // namespace

// One message to a line, with no line break at the end.
std::string SceneBuild::ErrorText() const {
    std::string out;
    for (auto& e : errors) out += (out.empty() ? "" : "\n") + e;
    return out;
}

std::string SceneLoader::DisplayName(const std::filesystem::path& file) {
    std::error_code ec;
    auto rel = std::filesystem::relative(file, Content::Root(), ec);
    // Files in the content folder are named relative to it with forward slashes, such as
    // "scenes/a.json". A path that starts with ".." lies outside the folder and is shown as it was
    // given.
    if (!ec && !rel.empty() && *rel.begin() != "..") return rel.generic_string();
    return file.string();
}

SceneBuild SceneLoader::LoadFile(const std::filesystem::path& file, const Progress& progress) {
    std::string text;
    const std::string name = DisplayName(file);
    if (!ReadFile(file, text)) return Fail(name + ": cannot read the file");
    return LoadText(text, name, progress);
}

SceneBuild SceneLoader::LoadText(const std::string& text, const std::string& sourceName, const Progress& progress) {
    DataReader reader;
    // Only reading is guarded, because Builder puts its own mistakes in the SceneBuild it returns.
    try {
        reader.ReadScene(ParseJson(text, sourceName), sourceName);
    } catch (const DataError& e) {
        return Fail(e.what());
    }
    // Progress starts after the text has been read, since the node count is not known before.
    if (progress) progress(0.f);
    return Builder(reader.roots, 2 * reader.nodeCount, progress).Run();
}

SceneBuild SceneLoader::LoadPrefab(const std::filesystem::path& file) {
    std::string text;
    const std::string name = DisplayName(file);
    if (!ReadFile(file, text)) return Fail(name + ": cannot read the file");
    DataReader reader;
    try {
        reader.ReadPrefabAlone(ParseJson(text, name), name);
    } catch (const DataError& e) {
        return Fail(e.what());
    }
    // The empty progress callback is a temporary that lives to the end of this statement, and
    // Builder keeps a reference to it, so Run has to be called right here.
    return Builder(reader.roots, 2 * reader.nodeCount, {}).Run();
}

}  // namespace wt
