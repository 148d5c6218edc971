#include "platform/core/Object.h"

#include <vector>

namespace hf {
namespace {
// Slots freed by destroyed objects, reused before the table grows. Only registration touches it.
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}
std::uint32_t slotCapacity = 0;
}  // namespace

ObjectId Object::Register(Object* object) {
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        if (slotCount_ >= slotCapacity) {
            // The table is never shrunk nor freed: lookups may come from destructors at exit.
            const std::uint32_t grown = slotCapacity ? slotCapacity * 2 : 1024;
            auto* bigger = new Slot[grown];
            for (std::uint32_t i = 0; i < slotCount_; ++i) bigger[i] = slots_[i];
            delete[] slots_;
            slots_ = bigger;
            slotCapacity = grown;
        }
        if (slotCount_ == 0) slotCount_ = 1;  // slot 0 stays empty
        index = slotCount_++;
    }
    slots_[index].object = object;
    ++liveCount_;
    return {index, slots_[index].generation};
}

void Object::Unregister(ObjectId id) {
    Slot& slot = slots_[id.index];
    slot.object = nullptr;
    ++slot.generation;
    FreeSlots().push_back(id.index);
    --liveCount_;
}

Object::Object() : id_(Register(this)) {}
Object::Object(const Object& other) : id_(Register(this)), name_(other.name_) {}
Object::~Object() { Unregister(id_); }

}  // namespace hf
