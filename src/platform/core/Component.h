#pragma once
// A component lives on one game object. Copies made by Instantiate come from Clone(); references to
// other objects that a component keeps are listed in VisitRefs, so that a copied hierarchy points at
// its own copies while references to outside objects stay.
#include "platform/core/Object.h"

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace hf {

class Behaviour;
class GameObject;
class Transform;

// The per-frame hooks a behaviour class overrides: the engine calls only those. A hook it cannot see
// (not accessible from here) counts as overridden.
enum FrameHook : unsigned { kHookUpdate = 1, kHookLateUpdate = 2, kHookFixedUpdate = 4, kAllFrameHooks = 7 };

template <class T> constexpr unsigned FrameHooksOf() {
    unsigned hooks = 0;
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) hooks |= kHookUpdate;
    } else {
        hooks |= kHookUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) hooks |= kHookLateUpdate;
    } else {
        hooks |= kHookLateUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) hooks |= kHookFixedUpdate;
    } else {
        hooks |= kHookFixedUpdate;
    }
    return hooks;
}

class RefVisitor {
public:
    virtual ~RefVisitor() = default;
    virtual void Visit(ObjectId& id) = 0;
    template <class T> void operator()(Ref<T>& ref) { Visit(ref.id_); }
    template <class T> void operator()(std::vector<Ref<T>>& refs) {
        for (auto& r : refs) (*this)(r);
    }
};

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const { return *transform_; }  // the owner's, kept at attachment: asked very often

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Which of the behaviour hooks this class overrides (meaningful for behaviours only).
    virtual unsigned frameHooks() const { return kAllFrameHooks; }
    virtual void VisitRefs(RefVisitor&) {}

    // Lifecycle every component sees. Awake comes once, when the object is first active; OnEnable and
    // OnDisable whenever it starts or stops taking part (object active in hierarchy and, for
    // behaviours, enabled); OnDestroy once, before it is deleted.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Whether the component takes part now: its object is active in the hierarchy (and, for a
    // behaviour, it is enabled).
    bool isLive() const { return live_; }
    bool isDestroyed() const { return destroyPending_; }
    bool isBehaviour() const { return behaviour_; }

protected:
    virtual bool WantsLive() const;
    bool behaviour_ = false;  // set by Behaviour: component lookups by that type need no cast

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    Transform* transform_ = nullptr;
    bool awoken_ = false;
    bool live_ = false;
    bool destroyPending_ = false;
};

// The component as a T, or nullptr: the exact type is checked first, as most lookups name it.
template <class T> T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (!std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(c);
    } else if constexpr (std::is_same_v<T, Behaviour>) {
        return c->isBehaviour() ? static_cast<T*>(c) : nullptr;
    } else if constexpr (std::is_final_v<T>) {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
        return typeid(*c) == typeid(T) ? static_cast<T*>(c) : dynamic_cast<T*>(c);
    }
}

// Gives a component class its Clone() from its copy constructor.
template <class Derived, class Base = Component> class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Derived>(static_cast<const Derived&>(*this)); }
    unsigned frameHooks() const override { return FrameHooksOf<Derived>(); }
};

}  // namespace hf
