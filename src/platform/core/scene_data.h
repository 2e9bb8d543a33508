#pragma once
// The first half of loading a scene: its file, and the prefab files it
// places, read into a plain tree of what to build. Every value keeps the file
// it is written in, so that a bad one is reported where it can be mended: a
// value a level writes into a prefab it places (an override, a merged
// component field, a parameter) names the level's file, not the prefab's.
#include "platform/core/field_traits.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wt {

class GameObject;
struct TypeDesc;
struct NodeData;

// Thrown while reading the tree; carries a finished message naming file and place.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value and the file it is written in.
struct SourcedJson {
    Json value;
    std::string file;
};

struct FieldData {
    std::string name;
    SourcedJson value;
    NodeData* refBase;  // relative paths start here; null: paths are from the scene roots
};

struct ComponentData {
    std::string type;
    const TypeDesc* desc = nullptr;
    std::optional<bool> enabled;
    std::vector<FieldData> fields;
};

struct NodeData {
    std::string name = "GameObject";
    std::string tag = "Untagged";
    bool active = true;
    SourcedJson position, rotation, scale;  // null values when not written
    std::vector<ComponentData> components;
    std::vector<std::unique_ptr<NodeData>> children;
    NodeData* parent = nullptr;
    GameObject* built = nullptr;

    std::string Path() const { return parent ? parent->Path() + "/" + name : name; }
};

struct SceneData {
    std::vector<std::unique_ptr<NodeData>> roots;
    size_t nodeCount = 0;
};

// Both throw DataError, or JsonError for a file that is not JSON.
SceneData ReadSceneData(const Json& doc, const std::string& file);
// A prefab file on its own: one root, its parameters at their defaults.
SceneData ReadPrefabData(const Json& doc, const std::string& file);

}  // namespace wt
