#include "platform/core/Object.h"

#include <vector>

namespace hf {
namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{1};  // slot 0 stays empty so that a zero id is absent
    std::vector<std::uint32_t> free;
    std::size_t live = 0;

    ObjectId Add(Object* object) {
        std::uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots.size());
            slots.emplace_back();
        }
        slots[index].object = object;
        ++live;
        return {index, slots[index].generation};
    }

    void Remove(ObjectId id) {
        Slot& slot = slots[id.index];
        slot.object = nullptr;
        ++slot.generation;
        free.push_back(id.index);
        --live;
    }
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

Object::Object() : id_(TheRegistry().Add(this)) {}
Object::Object(const Object& other) : id_(TheRegistry().Add(this)), name_(other.name_) {}
Object::~Object() { TheRegistry().Remove(id_); }

Object* Object::Find(ObjectId id) {
    auto& r = TheRegistry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return TheRegistry().live; }

}  // namespace hf
