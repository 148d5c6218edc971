#pragma once
// A named object in a scene: a layer, an active flag, a transform and its components.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hf {

class GameObject final : public Object {
public:
    // A new object in the active scene (under `parent` if given). Its components wake when they are
    // added, or, while a scene or a copy is being built, once the whole of it is there.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    // An active object by name in the loaded scenes ("a/b" finds b under an active a).
    static GameObject* Find(std::string_view nameOrPath);
    // Any object by name, active or not (templates excluded).
    static GameObject* FindIncludingInactive(std::string_view name);

    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayer(std::string_view layerName);
    std::string_view layerName() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // A child (or a descendant by path "a/b/c").
    GameObject* FindChild(std::string_view path) const;

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->isDestroyed()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !c->isDestroyed()) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Kept when another scene loads (root objects only, as usual).
    void DontDestroyOnLoad();
    bool persistent() const { return persistent_; }
    // Template objects (resources to copy) never take part and are never found by name.
    bool isTemplate() const;
    bool isDestroyed() const { return destroyPending_; }
    int sceneHandle() const { return scene_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Resources;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    // Any change that may turn an object on or off in the hierarchy (an active flag, a parent, a
    // template mark) calls this: every remembered answer of activeInHierarchy() is then stale.
    static void HierarchyChanged() { ++hierarchyEpoch_; }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy())
            for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool active_ = true;
    bool persistent_ = false;
    bool template_ = false;
    bool destroyPending_ = false;
    int scene_ = 0;
    std::size_t slot_ = 0;         // index in the engine's object list
    std::uint64_t settledAt_ = 0;  // the engine's count of liveness changes when its subtree was last settled
    // activeInHierarchy() is asked many times a frame (liveness, the automatic player, lookups) while
    // the hierarchy seldom changes: the answer is kept with the epoch it was found in.
    static inline std::uint64_t hierarchyEpoch_ = 1;
    mutable std::uint64_t activeEpoch_ = 0;
    mutable bool activeInHierarchy_ = false;
};

// Copies a hierarchy with all its components. References inside it point at the copies; references
// to outside objects stay.
GameObject* Instantiate(const GameObject& original);
GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);
// Destroys at the end of the frame, with all children.
void Destroy(GameObject* object, float delaySeconds = 0);
void Destroy(Component* component);

}  // namespace hf
