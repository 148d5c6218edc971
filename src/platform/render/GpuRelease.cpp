#include "platform/render/GpuRelease.h"

#include <mutex>

namespace hf::gpu_release {
namespace {
struct Queued {
    Kind kind;
    unsigned name;
    unsigned context;
};
// Both are made once and never destroyed: meshes and pictures held by other statics are released at
// exit, in an order no one controls, and must still find the queue there.
std::mutex& QueueMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<Queued>& Pending() {
    static auto* q = new std::vector<Queued>;
    return *q;
}
}  // namespace

void Queue(Kind kind, unsigned name, unsigned context) {
    if (!name) return;
    std::lock_guard lock(QueueMutex());
    Pending().push_back({kind, name, context});
}

Names Take(unsigned context) {
    std::vector<Queued> taken;
    {
        std::lock_guard lock(QueueMutex());
        taken.swap(Pending());
    }
    Names names;
    for (const Queued& q : taken) {
        if (q.context != context) continue;
        switch (q.kind) {
            case Kind::Texture: names.textures.push_back(q.name); break;
            case Kind::Buffer: names.buffers.push_back(q.name); break;
            case Kind::VertexArray: names.vertexArrays.push_back(q.name); break;
        }
    }
    return names;
}

}  // namespace hf::gpu_release
