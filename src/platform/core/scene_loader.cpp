/*
 * Builds live game objects from scene or prefab text and returns them, or the messages about what
 * went wrong, as a SceneBuild. Load reads the text into a SceneData tree and turns exceptions from
 * that step into a single message; Builder then goes over the tree twice. The first pass creates
 * the objects with their poses and components and records each in its node's built pointer; the
 * second sets the fields. A field may name an object that stands later in the file, so no field
 * can be set until the first pass is over.
 */
#include "platform/core/scene_loader.h"

#include "platform/core/content.h"
#include "platform/core/field_traits.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/lifecycle.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"
#include "platform/core/scene_data.h"
#include "platform/core/transform.h"

namespace wt {
namespace {

constexpr size_t kMaxErrors = 20;

class Builder : public FieldLoader {
public:
    Builder(std::vector<std::unique_ptr<NodeData>>& nodes, size_t total, const SceneLoader::Progress& progress)
        : nodes_(nodes), total_(total), progress_(progress) {}

    SceneBuild Run() {
        SceneBuild out;
        for (auto& s : nodes_) out.roots.push_back(Create(*s, nullptr, out));
        for (auto& s : nodes_) SetFields(*s, out);
        if (progress_) progress_(1.f);
        if (!out.ok()) out.roots.clear();
        return out;
    }

    GameObject* ResolveObject(const std::string& path) override {
        GameObject* found = nullptr;
        // A base is set only for fields read inside a prefab. There "Lamp" is looked up below the
        // prefab's root, while "/Lamp" is looked up among the scene roots. Without a base both
        // mean the scene roots, as SplitPath drops the empty first segment.
        if (currentBase_ && (path.empty() || path[0] != '/')) {
            GameObject* base = currentBase_->built;
            if (path.empty() || path == ".")
                found = base;
            else if (Transform* t = base->transform()->Find(path))
                found = t->gameObject();
        } else {
            found = FindAbsolute(path);
        }
        if (!found) throw FieldError("no object at path " + Quoted(path));
        return found;
    }

private:
    GameObject* FindAbsolute(const std::string& path) const {
        auto parts = SplitPath(path);
        if (parts.empty()) return nullptr;
        // Goes on to the next root of the same name when the rest of the path is not found: with
        // two roots "Gate" of which only the second has a "Lamp", "Gate/Lamp" gives the second's.
        for (auto& s : nodes_) {
            if (s->name != parts[0]) continue;
            Transform* t = s->built->transform();
            std::string rest;
            for (size_t i = 1; i < parts.size(); ++i) rest += std::string(i > 1 ? "/" : "") + std::string(parts[i]);
            if (Transform* f = rest.empty() ? t : t->Find(rest)) return f->gameObject();
        }
        return nullptr;
    }

    // Building continues after an error so that one load can report several. The list ends at 21
    // entries: 20 messages and one note that more were left out.
    void Error(SceneBuild& out, std::string text) {
        if (out.errors.size() < kMaxErrors)
            out.errors.push_back(std::move(text));
        else if (out.errors.size() == kMaxErrors)
            out.errors.push_back("(more errors not shown)");
    }

    std::shared_ptr<GameObject> Create(NodeData& node, Transform* parent, SceneBuild& out) {
        auto go = std::make_shared<GameObject>(node.name);
        node.built = go.get();
        go->tag = node.tag;
        if (parent) Lifecycle::AddChild(*parent, go);
        Transform& t = *go->transform();
        // Each part of the pose may be written in another file (a level placing a prefab moves it).
        auto pose = [&](const SourcedJson& v, auto& member) {
            if (v.value.is_null()) return;
            try {
                FieldTraits<std::decay_t<decltype(member)>>::FromJson(member, v.value, *this);
            } catch (const FieldError& e) {
                Error(out, v.file + ": object \"" + node.Path() + "\": transform: " + e.what());
            }
        };
        pose(node.position, t.localPosition);
        pose(node.rotation, t.localRotation);
        pose(node.scale, t.localScale);
        for (auto& c : node.components) {
            std::shared_ptr<Component> comp = c.desc->create();
            if (c.enabled) comp->SetEnabled(*c.enabled);
            go->AddComponent(std::move(comp));
        }
        if (!node.active) go->SetActive(false);
        // The returned pointer is dropped, so the child lives on only through its parent, which
        // took it in AddChild. Roots are held by out.roots instead.
        for (auto& child : node.children) Create(*child, go->transform(), out);
        ++done_;
        // done_ runs through both passes and total_ is twice the object count. With 640 objects
        // total_ is 1280, the first report is 64 / 1280 = 0.05 and the first pass ends at 0.5.
        // Counts that are no multiple of 64 are why Run reports 1 itself.
        if (progress_ && total_ > 0 && (done_ % 64 == 0)) progress_(static_cast<float>(done_) / total_);
        return go;
    }

    void SetFields(NodeData& node, SceneBuild& out) {
        GameObject& go = *node.built;
        // Components of one type keep their order, so match them up by position among their kind.
        size_t index = 1;  // 0 is the transform
        for (auto& c : node.components) {
            // Relies on Create having added exactly one component per entry, in this order, behind
            // the transform. An extra component added in between would shift the fields onto the
            // wrong objects.
            Component& comp = *go.components()[index++];
            for (auto& f : c.fields) {
                const std::string where = f.value.file + ": object \"" + node.Path() + "\": component \"" + c.type +
                                          "\": field \"" + f.name + "\"";
                const FieldInfo* info = c.desc->FindField(f.name);
                if (!info) {
                    Error(out, where + ": unknown field");
                    continue;
                }
                // Set per field, not per node, because one component can mix fields from a prefab
                // with fields patched in by a level, each with its own base.
                currentBase_ = f.refBase;
                try {
                    info->fromJson(comp, f.value.value, *this);
                } catch (const FieldError& e) {
                    Error(out, where + ": " + e.what());
                } catch (const std::exception& e) {
                    Error(out, where + ": " + e.what());
                }
                currentBase_ = nullptr;
            }
        }
        for (auto& child : node.children) SetFields(*child, out);
        ++done_;
        if (progress_ && total_ > 0 && (done_ % 64 == 0)) progress_(static_cast<float>(done_) / total_);
    }

    std::vector<std::unique_ptr<NodeData>>& nodes_;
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

// Reads the tree, then builds it; every fault of the data comes back as a message naming the file.
template <class Read>
SceneBuild Load(const std::string& name, const SceneLoader::Progress& progress, Read read) {
    SceneData data;
    try {
        data = read();
    } catch (const DataError& e) {
        // DataError and JsonError texts already name their file, which may be a nested prefab, so
        // the name is not put in front as it is below.
        return Fail(e.what());
    } catch (const JsonError& e) {
        return Fail(e.what());
    } catch (const std::exception& e) {
        // A fault no check foresaw still names the file instead of ending the game.
        return Fail(name + ": " + e.what());
    }
    if (progress) progress(0.f);
    return Builder(data.roots, 2 * data.nodeCount, progress).Run();
}

}  // namespace

std::string SceneBuild::ErrorText() const {
    std::string out;
    for (auto& e : errors) out += (out.empty() ? "" : "\n") + e;
    return out;
}

std::string SceneLoader::DisplayName(const std::filesystem::path& file) {
    std::error_code ec;
    auto rel = std::filesystem::relative(file, Content::Root(), ec);
    // Under a content root /game/content, /game/content/a.json shows as "a.json". A file elsewhere
    // would start with "..", so its path is shown as given.
    if (!ec && !rel.empty() && *rel.begin() != "..") return rel.generic_string();
    return file.string();
}

SceneBuild SceneLoader::LoadFile(const std::filesystem::path& file, const Progress& progress) {
    std::string text;
    const std::string name = DisplayName(file);
    if (!ReadWholeFile(file, text)) return Fail(name + ": cannot read the file");
    return LoadText(text, name, progress);
}

SceneBuild SceneLoader::LoadText(const std::string& text, const std::string& sourceName, const Progress& progress) {
    // Parsing happens inside the callback so that Load's handlers also catch its JsonError.
    return Load(sourceName, progress, [&] { return ReadSceneData(ParseJsonText(text, sourceName), sourceName); });
}

SceneBuild SceneLoader::LoadPrefab(const std::filesystem::path& file) {
    std::string text;
    const std::string name = DisplayName(file);
    if (!ReadWholeFile(file, text)) return Fail(name + ": cannot read the file");
    return Load(name, {}, [&] { return ReadPrefabData(ParseJsonText(text, name), name); });
}

}  // namespace wt
