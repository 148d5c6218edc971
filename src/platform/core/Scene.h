#pragma once
// Scenes are made by registered builder functions, found by name and by build index. A load asked for
// during a frame happens at the end of that frame; an asynchronous one at the end of the next frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class Engine;

struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    // The global list of scenes, filled once at start-up by the content.
    static void Register(std::string name, int buildIndex, Builder builder);
    static bool Has(std::string_view name);
    static std::optional<int> IndexOf(std::string_view name);
    static std::vector<std::string> RegisteredNames();

    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // Loads now, outside any frame (start-up, tests). False when there is no such scene.
    bool LoadNow(std::string_view name);
    bool LoadNow(int buildIndex);

    // Requests from the game; they happen at the end of the frame (see above).
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    const std::string& activeSceneName() const { return activeName_; }
    int activeSceneIndex() const { return activeIndex_; }
    int activeSceneHandle() const { return handle_; }
    std::int64_t loadCount() const { return loads_; }

    // Called by the frame loop at its end.
    void ApplyPendingLoad();

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    static std::vector<Entry>& Registry();
    static const Entry* Find(std::string_view name);
    static const Entry* Find(int index);
    void Load(const Entry& entry);
    void Request(const Entry* entry, std::string_view what, std::shared_ptr<AsyncOperation> op, int framesToWait);

    Engine& engine_;
    std::string activeName_;
    int activeIndex_ = -1;
    int handle_ = 0;
    std::int64_t loads_ = 0;
    struct Pending {
        const Entry* entry;
        std::shared_ptr<AsyncOperation> op;
        int framesToWait;
    };
    std::optional<Pending> pending_;
};

}  // namespace hf
