#pragma once
// The scene list (content/scenes.json; index 0 is the boot scene) and
// switching between scenes, at the end of a frame or after a load on a
// worker thread.
#include "platform/core/async_operation.h"
#include "platform/core/scene_loader.h"

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace wt {

class Engine;

struct SceneInfo {
    std::string name;
    std::string file;  // content path
};

// progress runs 0..0.9 while loading and holds at 0.9 until activation is
// allowed; isDone once the scene is active (or the load failed, with error()).
class SceneLoadOperation : public AsyncOperation {
public:
    std::atomic<bool> allowSceneActivation{true};

private:
    friend class SceneManager;
    std::string sceneName;
    int buildIndex = -1;
    std::thread worker;
    std::atomic<bool> built{false};
    bool superseded = false;  // a later load was asked for: built, then dropped unactivated
    SceneBuild result;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}
    ~SceneManager();

    // Reads the scene list; false (with the reason logged) when it is unusable.
    bool LoadList(const std::filesystem::path& file);
    void SetList(std::vector<SceneInfo> list) { list_ = std::move(list); }
    const std::vector<SceneInfo>& list() const { return list_; }
    std::optional<int> IndexOf(std::string_view name) const;

    // The latest request wins: asking for a load drops every earlier one not yet
    // activated, so two requests in one frame end with one loaded scene.
    // Switch at the end of this frame. False (error logged) for a name or index not in the list.
    bool LoadScene(std::string_view name);
    bool LoadScene(int index);
    // Null (error logged) for a name or index not in the list.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int index);
    // Switches right away, outside the frame loop (start-up, tests). Returns the error text, empty on success.
    std::string LoadSceneNow(int index);

    // Loads a scene file that need not be in the list, right away.
    std::string LoadFileNow(const std::filesystem::path& file, std::string sceneName, int buildIndex = -1);

    void EndOfFrame();
    // Headless runs wait at the end of each frame for loads still being built,
    // so that a run takes the same frames every time.
    void SetWaitForLoads(bool wait) { waitForLoads_ = wait; }
    bool HasPendingLoad() const { return pending_.has_value() || !async_.empty(); }
    // Blocks until every scene being built on a worker is built, so that the
    // next frame's end activates or holds each of them: tests step windowed
    // loading frame by frame with it instead of waiting on the clock.
    void WaitForBuilds();

private:
    std::optional<int> Check(std::optional<int> index, std::string_view asked) const;
    std::string Activate(SceneBuild build, const std::string& name, int index, const std::string& file);
    std::filesystem::path FileOf(int index) const;
    void SupersedeLoads();

    Engine& engine_;
    std::vector<SceneInfo> list_;
    std::optional<int> pending_;
    std::vector<std::shared_ptr<SceneLoadOperation>> async_;
    bool waitForLoads_ = false;
};

// Game code's view of scene switching.
struct Scenes {
    static bool Load(std::string_view name);
    static bool Load(int index);
    static std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name);
    static std::shared_ptr<SceneLoadOperation> LoadAsync(int index);
    static std::string ActiveName();
    static int ActiveIndex();
    static int Count();
};

}  // namespace wt
