#include "platform/app/StateHash.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <fmt/format.h>

namespace hf {

void StateHash::Mix(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 1099511628211ull;
}

void StateHash::FoldFrame(const Engine& engine) {
    // Local values only: reading world values would refresh caches, and the hash must not change
    // what it measures. The world values follow from the local ones and the hierarchy.
    for (const auto& o : engine.objects()) {
        if (!o) continue;
        const Transform& t = o->transform();
        const Vec3 p = t.localPosition(), s = t.localScale();
        const Quat q = t.localRotation();
        const float values[] = {p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
        Mix(o->Name().data(), o->Name().size());
        const unsigned char active = o->activeSelf() ? 1 : 0;
        Mix(&active, 1);
        Mix(values, sizeof values);
    }
}

std::string StateHash::hex() const { return fmt::format("{:016x}", hash_); }

}  // namespace hf
