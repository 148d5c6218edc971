#include "content/art/PaintAhead.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <vector>

namespace hf::content::art {
namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> workers;
    bool on = false;
};

Queue& TheQueue() {
    static Queue q;
    return q;
}

void Work(Queue& q) {
    // Below the main thread: a worker (and the threads a painter starts, which inherit this) uses
    // the time the main thread leaves, and never slows the window opening or a frame being drawn.
    // When the main thread waits for a picture, it sleeps, and the worker has the core anyway.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(q.mutex);
            q.wake.wait(lock, [&] { return !q.on || !q.tasks.empty(); });
            if (!q.on) return;
            task = std::move(q.tasks.front());
            q.tasks.pop_front();
        }
        task();
    }
}

}  // namespace

int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void SetPaintAhead(bool on) {
    Queue& q = TheQueue();
    std::vector<std::thread> leaving;
    {
        std::lock_guard lock(q.mutex);
        if (q.on == on) return;
        q.on = on;
        if (!on) {
            q.tasks.clear();
            leaving.swap(q.workers);
        }
    }
    q.wake.notify_all();
    for (auto& w : leaving) w.join();
    if (on) {
        // The main thread has the first frame to draw: one core is left to it, and at most three
        // others paint.
        const int workers = std::clamp(UsableCores() - 1, 1, 3);
        std::lock_guard lock(q.mutex);
        for (int i = 0; i < workers; ++i) q.workers.emplace_back(Work, std::ref(q));
    }
}

bool PaintAheadOn() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.on;
}

void PaintAhead(const std::shared_ptr<const Texture>& t) {
    if (!t || t->painted()) return;
    Queue& q = TheQueue();
    {
        std::lock_guard lock(q.mutex);
        if (!q.on) return;
        q.tasks.push_back(Texture::PaintTask(t));
    }
    q.wake.notify_one();
}

void PaintAheadShown() {
    if (!PaintAheadOn()) return;
    std::vector<std::shared_ptr<const Texture>> shown;
    std::unordered_set<const Texture*> seen;
    for (MeshRenderer* r : Registry<MeshRenderer>::All())
        if (r->enabled() && r->sharedMaterial)
            if (auto t = r->sharedMaterial->mainTexture(); t && !t->painted() && seen.insert(t.get()).second) shown.push_back(std::move(t));
    // The biggest first: a worker that starts on the floor while the main thread draws the rest
    // hides its cost, and a small picture the main thread reaches first it paints itself quickly.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return static_cast<long>(a->width) * a->height > static_cast<long>(b->width) * b->height;
    });
    for (const auto& t : shown) PaintAhead(t);
}

void PaintAheadSystem::Look() {
    const std::int64_t loads = engine_.scenes().loadCount();
    if (loads != loadSeen_) loadSeen_ = loads, looks_ = 0;
    if (looks_ >= 2) return;
    ++looks_;
    PaintAheadShown();
}

}  // namespace hf::content::art
