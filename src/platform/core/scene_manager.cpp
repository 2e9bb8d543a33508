/*
 * Reads the scene list, takes load requests and swaps the active scene. A request is checked
 * against the list, then either stored in pending_ or given to a worker thread that builds
 * detached objects. EndOfFrame serves both kinds, and an immediate load goes through the same
 * Activate step. Each accepted request made by LoadScene or LoadSceneAsync cancels those before
 * it, so at most one is still due to become the active scene.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

#include <algorithm>

namespace wt {

// Workers write into their operation through a raw pointer, and destroying a std::thread that is
// still joinable ends the program, so each one is joined first.
SceneManager::~SceneManager() {
    for (auto& op : async_)
        if (op->worker.joinable()) op->worker.join();
}

bool SceneManager::LoadList(const std::filesystem::path& file) {
    const std::string name = SceneLoader::DisplayName(file);
    Json doc;
    try {
        doc = ReadJsonFile(file, name);
    } catch (const JsonError& e) {
        Log::Error("{}", e.what());
        return false;
    }
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        Log::Error("{}: expected {{\"scenes\": [{{\"name\": ..., \"file\": ...}}, ...]}}", name);
        return false;
    }
    std::vector<SceneInfo> list;
    for (size_t i = 0; i < doc["scenes"].size(); ++i) {
        const Json& e = doc["scenes"][i];
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") ||
            !e["file"].is_string()) {
            Log::Error("{}: scenes[{}] needs a \"name\" and a \"file\"", name, i);
            return false;
        }
        const std::string sceneName = e["name"].get<std::string>(), sceneFile = e["file"].get<std::string>();
        // A name holding a NUL could never be asked for by name.
        if (sceneName.find('\0') != std::string::npos) {
            Log::Error("{}: scenes[{}].name {} holds a NUL character", name, i, Quoted(sceneName));
            return false;
        }
        if (std::string why = Content::Refusal(sceneFile); !why.empty()) {
            Log::Error("{}: scenes[{}].file {} {}", name, i, Quoted(sceneFile), why);
            return false;
        }
        list.push_back({sceneName, sceneFile});
    }
    // The list is replaced only after every entry has passed, so a failed read leaves the previous
    // list in use.
    list_ = std::move(list);
    return true;
}

// A linear search: when two entries share a name, the first one is found.
std::optional<int> SceneManager::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < list_.size(); ++i)
        if (list_[i].name == name) return static_cast<int>(i);
    return std::nullopt;
}

// Takes the result of a name lookup as well as a caller's index, so an unknown name, a negative
// index and one past the end all end in the same logged error.
std::optional<int> SceneManager::Check(std::optional<int> index, std::string_view asked) const {
    if (!index || *index < 0 || *index >= static_cast<int>(list_.size())) {
        Log::Error("scene {} is not in the scene list", asked);
        return std::nullopt;
    }
    return index;
}

// The index must already have passed Check. When the content lookup gives no path, the listed one
// is used as it stands.
std::filesystem::path SceneManager::FileOf(int index) const {
    auto file = Content::Resolve(list_[index].file);
    return file ? *file : std::filesystem::path(list_[index].file);
}

// A worker is not interrupted: its operation is only marked, and EndOfFrame drops the result once
// it is built. The flag is a plain bool because the worker does not touch it.
void SceneManager::SupersedeLoads() {
    pending_.reset();
    for (auto& op : async_) op->superseded = true;
}

bool SceneManager::LoadScene(std::string_view name) {
    auto i = Check(IndexOf(name), fmt::format("\"{}\"", name));
    if (!i) return false;
    // Done only after the check, so a request for an unknown scene leaves earlier requests
    // standing.
    SupersedeLoads();
    pending_ = i;
    return true;
}

bool SceneManager::LoadScene(int index) {
    auto i = Check(index, std::to_string(index));
    if (!i) return false;
    SupersedeLoads();
    pending_ = i;
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto i = Check(IndexOf(name), fmt::format("\"{}\"", name));
    return i ? LoadSceneAsync(*i) : nullptr;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int index) {
    if (!Check(index, std::to_string(index))) return nullptr;
    SupersedeLoads();
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = list_[index].name;
    op->buildIndex = index;
    // Resolved here and copied into the thread's lambda, so the worker has no need to read list_.
    std::filesystem::path file = FileOf(index);
    // A raw pointer is enough: async_ keeps the operation alive until its worker has been joined.
    SceneLoadOperation* raw = op.get();
    // The worker only builds detached objects; the main thread activates them.
    op->worker = std::thread([raw, file] {
        // 0.9 is reached only once the scene is built, so it always means "ready to activate".
        raw->result = SceneLoader::LoadFile(file, [raw](float p) { raw->SetProgress(std::min(0.9f * p, 0.89f)); });
        // Set after the result is stored, since EndOfFrame reads the result once it sees this
        // flag. Up to here progress is scaled and capped: 0.5 from the loader shows as 0.45, and
        // 1.0 shows as 0.89.
        raw->built.store(true);
        raw->SetProgress(0.9f);
    });
    async_.push_back(op);
    return op;
}

// The one place where a build becomes the active scene. A build with errors leaves the current
// scene alone and returns the text it logged; an empty string means success.
std::string SceneManager::Activate(SceneBuild build, const std::string& name, int index, const std::string& file) {
    if (!build.ok()) {
        std::string text =
            "scene \"" + name + "\" (" + file + ") did not load; keeping the current scene:\n" + build.ErrorText();
        Log::Error(text);
        return text;
    }
    engine_.ReplaceActiveScene(std::make_unique<Scene>(name, index), std::move(build.roots));
    Log::Info("scene {} loaded", name);
    return {};
}

std::string SceneManager::LoadSceneNow(int index) {
    if (!Check(index, std::to_string(index))) return "scene " + std::to_string(index) + " is not in the scene list";
    return Activate(SceneLoader::LoadFile(FileOf(index)), list_[index].name, index, list_[index].file);
}

// Leaves pending_ and async_ as they are, so a load asked for earlier is still handled by
// EndOfFrame.
std::string SceneManager::LoadFileNow(const std::filesystem::path& file, std::string sceneName, int buildIndex) {
    return Activate(SceneLoader::LoadFile(file), sceneName, buildIndex, SceneLoader::DisplayName(file));
}

void SceneManager::WaitForBuilds() {
    for (const auto& op : async_)
        if (op->worker.joinable()) op->worker.join();
}

void SceneManager::EndOfFrame() {
    if (pending_) {
        int index = *pending_;
        // Cleared before loading, so that a request made during the switch would not be wiped
        // afterwards.
        pending_.reset();
        LoadSceneNow(index);
    }
    for (size_t i = 0; i < async_.size();) {
        // This copy of the shared pointer keeps the operation alive after it is erased from
        // async_.
        auto op = async_[i];
        if (waitForLoads_ && op->worker.joinable()) op->worker.join();
        if (!op->built.load()) {
            ++i;
            continue;
        }
        // The built flag is set just before the worker's last progress update. Joining lets that
        // update finish, so it cannot overwrite the 1.0 set below with 0.9.
        if (op->worker.joinable()) op->worker.join();
        if (op->superseded) {
            Log::Info("scene {} was built but not activated: a later load was asked for", op->sceneName);
            op->result = {};  // its objects never joined a scene; dropped here, on the main thread
            op->Finish("scene \"" + op->sceneName + "\" was superseded by a later load");
        } else if (!op->result.ok()) {
            // A failed build is reported without waiting for allowSceneActivation, as there is
            // nothing to activate.
            std::string text =
                Activate(std::move(op->result), op->sceneName, op->buildIndex, list_[op->buildIndex].file);
            op->Finish(text);
        } else if (op->allowSceneActivation.load()) {
            Activate(std::move(op->result), op->sceneName, op->buildIndex, list_[op->buildIndex].file);
            op->SetProgress(1.f);
            op->Finish();
        } else {
            // Built but held back by allowSceneActivation: it stays in async_ and is looked at
            // again next frame.
            ++i;
            continue;
        }
        // The index is not advanced here, because the next operation slides into slot i.
        async_.erase(async_.begin() + static_cast<long>(i));
    }
}

bool Scenes::Load(std::string_view name) { return Engine::Get().scenes().LoadScene(name); }
bool Scenes::Load(int index) { return Engine::Get().scenes().LoadScene(index); }
std::shared_ptr<SceneLoadOperation> Scenes::LoadAsync(std::string_view name) {
    return Engine::Get().scenes().LoadSceneAsync(name);
}
std::shared_ptr<SceneLoadOperation> Scenes::LoadAsync(int index) {
    return Engine::Get().scenes().LoadSceneAsync(index);
}
std::string Scenes::ActiveName() { return Engine::Get().activeScene().name(); }
int Scenes::ActiveIndex() { return Engine::Get().activeScene().buildIndex(); }
int Scenes::Count() { return static_cast<int>(Engine::Get().scenes().list().size()); }

}  // namespace wt
