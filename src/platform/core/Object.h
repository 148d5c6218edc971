#pragma once
// Every engine object (game objects and their components) has a generational id. References held
// across frames are Ref<T>: a destroyed object reads as absent through them, never as a dangling
// pointer. A copy of an object gets an id of its own.
#include <cstdint>
#include <string>

namespace hf {

struct ObjectId {
    std::uint32_t index = 0;  // 0 is never used: a default id is absent
    std::uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The live object with this id, or nullptr once it has been destroyed. Every reference read goes
    // through here, many times a frame: it is a bounds check and a generation compare, inline.
    static Object* Find(ObjectId id) {
        if (id.index >= slotCount_) return nullptr;
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }
    static std::size_t LiveCount() { return liveCount_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);

    // Plain zero-initialised statics: they are ready before any constructor runs, and a lookup needs
    // no guard. Slot 0 is never handed out and holds no object, so a default id reads as absent.
    static inline Slot* slots_ = nullptr;
    static inline std::uint32_t slotCount_ = 0;
    static inline std::size_t liveCount_ = 0;

    ObjectId id_;
    std::string name_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(Object::Find(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return Get() == other; }

    // Instantiate rewrites references through this.
    void SetId(ObjectId id) { id_ = id; }

private:
    ObjectId id_;
};

}  // namespace hf
