/*
 * Keeps two tables keyed by path, one of assets and one of template objects, whose contents are
 * made on demand. Get checks the type, runs the factory if needed and returns a pointer into the
 * table, which the typed Load casts and copies from. LoadTemplate builds an object tree inside an
 * engine batch and remembers its root for later calls.
 */
#include "platform/core/Resources.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

#include <map>

namespace hf {
namespace {
struct Asset {
    std::type_index type = typeid(void);
    std::function<std::any()> factory;
    std::any value;
    bool made = false;
};

std::map<std::string, Asset, std::less<>>& Assets() {
    // Created on first use, so registration works even during static initialisation; std::less<>
    // lets a string_view be looked up without building a string.
    static std::map<std::string, Asset, std::less<>> assets;
    return assets;
}

struct TemplateEntry {
    std::function<void(GameObject&)> build;
    Ref<GameObject> made;
};

std::map<std::string, TemplateEntry, std::less<>>& Templates() {
    static std::map<std::string, TemplateEntry, std::less<>> templates;
    return templates;
}
}  // namespace

void Resources::Put(std::string path, std::type_index type, std::function<std::any()> factory) {
    // Registering a path again replaces the whole entry, including a value already made.
    Assets()[std::move(path)] = Asset{type, std::move(factory), {}, false};
}

std::any* Resources::Get(std::string_view path, std::type_index type) {
    auto& assets = Assets();
    auto it = assets.find(path);
    if (it == assets.end()) {
        Log::Warning("no resource \"{}\"", path);
        return nullptr;
    }
    // The match is exact: asking for a base class of the registered type fails too. This keeps the
    // any_cast in Load from throwing.
    if (it->second.type != type) {
        Log::Warning("resource \"{}\" is not a {}", path, type.name());
        return nullptr;
    }
    if (!it->second.made) {
        it->second.value = it->second.factory();
        // Set only after the factory returns, so one that throws is tried again, while a null
        // result counts as made.
        it->second.made = true;
    }
    return &it->second.value;
}

void Resources::RegisterTemplate(std::string path, std::function<void(GameObject&)> build) {
    Templates()[std::move(path)] = TemplateEntry{std::move(build), {}};
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    auto& templates = Templates();
    auto it = templates.find(path);
    if (it == templates.end()) {
        Log::Warning("no template \"{}\"", path);
        return nullptr;
    }
    if (GameObject* made = it->second.made.Get()) return made;
    Engine& engine = Engine::Current();
    engine.BeginBatch();
    // The name is the part after the last slash: "Balls/ball_3" gives "ball_3". Without a slash,
    // npos + 1 wraps to 0 and the whole path is used.
    GameObject* root = GameObject::Create(std::string(path.substr(path.rfind('/') + 1)));
    root->template_ = true;
    GameObject::HierarchyChanged();
    root->persistent_ = true;
    it->second.build(*root);
    engine.EndBatch();
    it->second.made = root;
    return root;
}

bool Resources::Has(std::string_view path) { return Assets().find(path) != Assets().end() || Templates().find(path) != Templates().end(); }

std::vector<std::string> Resources::Paths(std::string_view prefix) {
    std::vector<std::string> out;
    // Assets come first, then templates, each sorted by path; a path in both is listed twice.
    for (const auto& [p, a] : Assets())
        if (p.starts_with(prefix)) out.push_back(p);
    for (const auto& [p, t] : Templates())
        if (p.starts_with(prefix)) out.push_back(p);
    return out;
}

void Resources::ClearCache() {
    for (auto& [p, a] : Assets()) {
        // Drops only the table's reference: callers holding the shared_ptr keep the old asset.
        a.value.reset();
        a.made = false;
    }
}

}  // namespace hf
