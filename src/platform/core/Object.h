#pragma once
// Every engine object (game objects and their components) has a generational id. References held
// across frames are Ref<T>: a destroyed object reads as absent through them, never as a dangling
// pointer. A copy of an object gets an id of its own.
#include <cstdint>
#include <string>
#include <vector>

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

class RefVisitor;

// The references alive that were made while a census was open, so that a check can ask whether a
// component's VisitRefs lists every reference it holds: clone the component inside a census, and
// what is left are the references of the copy (its fields, and the elements of its containers).
// Closed, it costs each reference's making and unmaking one test of a thread-local pointer.
class RefCensus {
public:
    explicit RefCensus(std::vector<const ObjectId*>& alive) : previous_(open_) { open_ = &alive; }
    ~RefCensus() { open_ = previous_; }
    RefCensus(const RefCensus&) = delete;
    RefCensus& operator=(const RefCensus&) = delete;

    static void Made(const ObjectId* id) {
        if (open_) [[unlikely]]
            open_->push_back(id);
    }
    static void Unmade(const ObjectId* id) {
        if (open_) [[unlikely]]
            std::erase(*open_, id);
    }

private:
    std::vector<const ObjectId*>* previous_;
    static inline thread_local std::vector<const ObjectId*>* open_ = nullptr;
};

template <class T> class Ref {
public:
    Ref() { RefCensus::Made(&id_); }
    Ref(std::nullptr_t) : Ref() {}
    Ref(const T* object) : id_(object ? object->Id() : ObjectId{}) { RefCensus::Made(&id_); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>> Ref(const Ref<U>& other) : id_(other.Id()) {
        RefCensus::Made(&id_);
    }
    Ref(const Ref& other) : id_(other.id_) { RefCensus::Made(&id_); }
    Ref& operator=(const Ref& other) = default;
    ~Ref() { RefCensus::Unmade(&id_); }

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
    friend class RefVisitor;
    ObjectId id_;
};

}  // namespace hf
