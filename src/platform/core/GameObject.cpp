/*
 * Finds scene objects by name, answers whether they are active, and deep-copies hierarchies.
 * Lookups scan the engine's object list, skipping empty entries and objects waiting for
 * destruction. A changed active flag or parent advances the shared hierarchy epoch before the
 * engine refreshes liveness, so cached answers are already stale when that refresh asks. Copying
 * takes two passes inside one engine batch: CopyTree builds the objects and records id pairs, then
 * RemapTree rewrites references through those pairs.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

namespace hf {

GameObject::GameObject(std::string name) : transform_(*this) { SetName(std::move(name)); }
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) { return Engine::Current().CreateObject(std::move(name), parent); }

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const auto slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    for (const auto& o : Engine::Current().objects()) {
        if (!o || o->destroyPending_ || o->Name() != first || !o->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return o.get();
        // For "a/b", first is "a" and "b" is searched below it. If that object has no active
        // match, the loop goes on, since another active object may also be named "a".
        if (GameObject* rest = o->FindChild(nameOrPath.substr(slash + 1)); rest && rest->activeInHierarchy()) return rest;
    }
    return nullptr;
}

GameObject* GameObject::FindIncludingInactive(std::string_view name) {
    for (const auto& o : Engine::Current().objects())
        if (o && !o->destroyPending_ && o->Name() == name && !o->isTemplate()) return o.get();
    return nullptr;
}

void GameObject::SetLayer(std::string_view layerName) {
    const int l = Layers::NameToLayer(layerName);
    if (l < 0) {
        Log::Warning("layer \"{}\" is not defined; \"{}\" stays on {}", layerName, Name(), Layers::LayerToName(layer_));
        return;
    }
    layer_ = l;
}

std::string_view GameObject::layerName() const { return Layers::LayerToName(layer_); }

bool GameObject::activeInHierarchy() const {
    // The epoch starts at 1 and a new object's activeEpoch_ at 0, so the first query always walks
    // the parents. A template mark anywhere up the chain counts as inactive.
    if (activeEpoch_ == hierarchyEpoch_) return activeInHierarchy_;
    bool active = true;
    for (const Transform* t = &transform_; t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        if (!o.active_ || o.template_) {
            active = false;
            break;
        }
    }
    activeInHierarchy_ = active;
    activeEpoch_ = hierarchyEpoch_;
    return active;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // Must come before RefreshLiveness, or activeInHierarchy() could still return the answer kept
    // from before the change.
    HierarchyChanged();
    Engine::Current().RefreshLiveness(*this);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

void GameObject::DontDestroyOnLoad() {
    GameObject& root = transform_.root()->gameObject();
    // Only the root is marked, even when called on a child; the child's own persistent() stays as
    // it was.
    root.persistent_ = true;
}

bool GameObject::isTemplate() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject().template_) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> c) { Engine::Current().AttachComponent(*this, std::move(c)); }

void GameObject::OnParentChanged() {
    HierarchyChanged();
    Engine::Current().RefreshLiveness(*this);
}

namespace {
// Which copy each original object and component became. Filled while copying, then sorted once: a
// ball's copy names some eighty of them, and reading a few dozen references back needs no hash table.
class CopyMap {
public:
    void Add(ObjectId original, ObjectId copy) { pairs_.push_back({Key(original), copy}); }
    void Seal() {
        std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
    }
    // Binary search, so it is valid only after Seal() has sorted the pairs.
    const ObjectId* Find(ObjectId original) const {
        const std::uint64_t key = Key(original);
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, std::uint64_t k) { return p.key < k; });
        return it != pairs_.end() && it->key == key ? &it->copy : nullptr;
    }

private:
    struct Pair {
        std::uint64_t key;
        ObjectId copy;
    };
    // The index fills the high 32 bits and the generation the low ones: index 2, generation 1
    // gives 0x200000001. A reused slot therefore gets a different key.
    static std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.index) << 32) | id.generation; }
    std::vector<Pair> pairs_;
};

// Copies parents before children, using local transforms so that each child keeps its place
// relative to its parent. The template mark is not carried over, so a copy of a template can be
// active.
GameObject* CopyTree(const GameObject& src, GameObject* parent, CopyMap& map) {
    Engine& engine = Engine::Current();
    GameObject* copy = engine.CreateObject(src.Name(), parent);
    copy->SetLayer(src.layer());
    copy->SetActive(src.activeSelf());
    copy->transform().SetLocalPosition(src.transform().localPosition());
    copy->transform().SetLocalRotation(src.transform().localRotation());
    copy->transform().SetLocalScale(src.transform().localScale());
    map.Add(src.Id(), copy->Id());
    for (const auto& c : src.components()) {
        // A skipped component gets no map entry, so references to it keep the original id.
        if (c->isDestroyed()) continue;
        auto clone = c->Clone();
        map.Add(c->Id(), clone->Id());
        engine.AttachComponent(*copy, std::move(clone));
    }
    for (Transform* child : src.transform().children()) CopyTree(child->gameObject(), copy, map);
    return copy;
}

void RemapTree(GameObject& copy, RefVisitor& visitor) {
    for (const auto& c : copy.components()) c->VisitRefs(visitor);
    for (Transform* child : copy.transform().children()) RemapTree(child->gameObject(), visitor);
}

class MapVisitor final : public RefVisitor {
public:
    explicit MapVisitor(const CopyMap& map) : map_(map) {}
    void Visit(ObjectId& id) override {
        // Ids missing from the map are left alone, which keeps references to outside objects and
        // absent ones unchanged.
        if (const ObjectId* copy = map_.Find(id)) id = *copy;
    }

private:
    const CopyMap& map_;
};
}  // namespace

GameObject* Instantiate(const GameObject& original) {
    // The copy has no parent but takes the original's world position and rotation. Scale is copied
    // as the local value, so scaling by the original's parents is not included.
    return Instantiate(original, original.transform().position(), original.transform().rotation());
}

GameObject* Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    Engine& engine = Engine::Current();
    // The batch stays open until the references are remapped, so components that wake when it ends
    // see the copy's own objects, not the original's.
    engine.BeginBatch();
    CopyMap map;
    GameObject* copy = CopyTree(original, parent ? &parent->gameObject() : nullptr, map);
    map.Seal();
    // Replaces the local position and rotation CopyTree gave the top object; its children follow
    // through their local transforms.
    copy->transform().SetPositionAndRotation(position, rotation);
    MapVisitor visitor(map);
    RemapTree(*copy, visitor);
    engine.EndBatch();
    return copy;
}

void Destroy(GameObject* object, float delaySeconds) {
    if (object) Engine::Current().QueueDestroy(*object, delaySeconds);
}

void Destroy(Component* component) {
    if (component) Engine::Current().QueueDestroy(*component);
}

}  // namespace hf
