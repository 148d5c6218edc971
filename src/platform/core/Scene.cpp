/*
 * Keeps one process-wide list of scene builders and runs one of them whenever a scene is loaded.
 * Each load ends in Load, reached directly through LoadNow or through Request, which parks a
 * single pending load until ApplyPendingLoad takes it at a frame's end. The pending load holds a
 * pointer into the list's vector, so registration has to be over before loads are requested.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace hf {

std::vector<SceneManager::Entry>& SceneManager::Registry() {
    static std::vector<Entry> registry;
    return registry;
}

// A name registered again replaces the earlier entry and moves to the end of the list.
void SceneManager::Register(std::string name, int buildIndex, Builder builder) {
    auto& r = Registry();
    std::erase_if(r, [&](const Entry& e) { return e.name == name; });
    r.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::Has(std::string_view name) { return Find(name) != nullptr; }

// Empty both for an unknown name and for a scene registered with a negative index.
std::optional<int> SceneManager::IndexOf(std::string_view name) {
    if (const Entry* e = Find(name); e && e->buildIndex >= 0) return e->buildIndex;
    return std::nullopt;
}

std::vector<std::string> SceneManager::RegisteredNames() {
    std::vector<const Entry*> sorted;
    for (const auto& e : Registry()) sorted.push_back(&e);
    // By build index (scenes without one last), then by name: a stable order for tools and tests.
    std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
        const int ia = a->buildIndex < 0 ? 1 << 30 : a->buildIndex, ib = b->buildIndex < 0 ? 1 << 30 : b->buildIndex;
        return ia != ib ? ia < ib : a->name < b->name;
    });
    std::vector<std::string> names;
    for (const Entry* e : sorted) names.push_back(e->name);
    return names;
}

const SceneManager::Entry* SceneManager::Find(std::string_view name) {
    for (const auto& e : Registry())
        if (e.name == name) return &e;
    return nullptr;
}

const SceneManager::Entry* SceneManager::Find(int index) {
    if (index < 0) return nullptr;
    for (const auto& e : Registry())
        if (e.buildIndex == index) return &e;
    return nullptr;
}

bool SceneManager::LoadNow(std::string_view name) {
    const Entry* e = Find(name);
    if (e) Load(*e);
    return e != nullptr;
}

bool SceneManager::LoadNow(int buildIndex) {
    const Entry* e = Find(buildIndex);
    if (e) Load(*e);
    return e != nullptr;
}

void SceneManager::Load(const Entry& entry) {
    engine_.UnloadSceneObjects();
    ++handle_;
    ++loads_;
    // Set before the builder runs, so code inside it already reads the new scene's name and index.
    activeName_ = entry.name;
    activeIndex_ = entry.buildIndex;
    engine_.BeginBatch();
    entry.builder();
    engine_.EndBatch();
}

void SceneManager::Request(const Entry* entry, std::string_view what, std::shared_ptr<AsyncOperation> op, int framesToWait) {
    if (!entry) {
        Log::Error("no scene {} to load", what);
        // The caller holds an operation that will never load: marking it done ends a wait on
        // isDone.
        if (op) op->isDone = true;
        return;
    }
    // A newer request overwrites one still waiting: only the last is loaded.
    pending_ = Pending{entry, std::move(op), framesToWait};
}

void SceneManager::LoadScene(std::string_view name) { Request(Find(name), fmt::format("\"{}\"", name), nullptr, 0); }
void SceneManager::LoadScene(int buildIndex) { Request(Find(buildIndex), fmt::format("at index {}", buildIndex), nullptr, 0); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    Request(Find(name), fmt::format("\"{}\"", name), op, 1);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    Request(Find(buildIndex), fmt::format("at index {}", buildIndex), op, 1);
    return op;
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    // An asynchronous load starts at 1: the first call lowers it to 0 and reports 0.9, the second
    // may load. A plain load starts at 0 and passes straight through.
    if (pending_->framesToWait > 0) {
        --pending_->framesToWait;
        if (pending_->op) pending_->op->progress = 0.9f;
        return;
    }
    if (pending_->op && !pending_->op->allowSceneActivation) return;
    // Emptied before loading, so that a request made by the builder survives for the next call.
    Pending p = std::move(*pending_);
    pending_.reset();
    Load(*p.entry);
    if (p.op) {
        p.op->progress = 1;
        p.op->isDone = true;
    }
}

}  // namespace hf
