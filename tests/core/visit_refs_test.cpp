// The lists a component keeps by hand, checked against what the scenes hold. A component lists the
// references it holds in VisitRefs, so that a copied hierarchy points at its own copies: a
// reference the list leaves out would go on pointing into the original. This finds any, on every
// component of every scene the game builds, by cloning each inside a census of the references made
// and asking its VisitRefs for them all. And a behaviour lists the operations it lets be called by
// name: every name a scene binds must be in its target's list.
#include "platform/core/Math.h"  // before Content.h's users that take Vec2 for granted

#include "content/Content.h"
#include "platform/app/Options.h"
#include "platform/anim/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Button.h"
#include "state/Setting.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace hf {
namespace {

class Recorder : public RefVisitor {
public:
    std::set<const ObjectId*> visited;
    void Visit(ObjectId& id) override { visited.insert(&id); }
};

std::string TypeName(const Component& c) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(c).name();
    std::free(name);
    return out;
}

// Per component type, the references of a copy that its VisitRefs leaves out, by their byte offset in
// the component (or "in a container" for the elements of one).
std::map<std::string, std::set<std::string>> UnlistedReferences(Engine& engine, int& components) {
    std::map<std::string, std::set<std::string>> unlisted;
    for (const auto& o : engine.objects()) {
        if (!o) continue;
        for (const auto& c : o->components()) {
            ++components;
            std::vector<const ObjectId*> alive;
            std::unique_ptr<Component> copy;
            {
                RefCensus census(alive);
                copy = c->Clone();
            }
            Recorder recorder;
            copy->VisitRefs(recorder);
            const auto* base = reinterpret_cast<const char*>(copy.get());
            for (const ObjectId* id : alive) {
                if (recorder.visited.count(id)) continue;
                const auto offset = reinterpret_cast<const char*>(id) - base;
                unlisted[TypeName(*copy)].insert(offset >= 0 && offset < 1 << 16 ? "at byte " + std::to_string(offset) : "in a container");
            }
        }
    }
    return unlisted;
}

// Each scene the game registers, built as a run builds it and played for a second, so that what
// it makes as it starts (a ball in play, its effects) is there too.
template <class Look> void ForEachScene(Look look) {
    content::RegisterAll();
    for (const auto& scene : SceneManager::RegisteredNames()) {
        Prefs::Use(PrefStore::InMemory());
        Engine engine;
        Options options;
        options.headless = true;
        content::InstallSystems(engine, options);
        Setting::Init();
        Setting::currentMode = GameModes::Arcade;
        ASSERT_TRUE(engine.scenes().LoadNow(scene)) << scene;
        for (int f = 0; f < 60; ++f) engine.Frame(1.0 / 60.0);
        look(scene, engine);
        content::UninstallSystems(engine);
    }
}

TEST(VisitRefs, EveryComponentOfEverySceneListsEveryReferenceItHolds) {
    std::map<std::string, std::set<std::string>> unlisted;
    int components = 0;
    ForEachScene([&](const std::string&, Engine& engine) {
        for (auto& [type, where] : UnlistedReferences(engine, components)) unlisted[type].insert(where.begin(), where.end());
    });
    ASSERT_GT(components, 0) << "the scenes were built";
    std::string report;
    for (const auto& [type, where] : unlisted) {
        report += "\n  " + type + ":";
        for (const auto& w : where) report += " " + w;
    }
    EXPECT_TRUE(unlisted.empty()) << "references that VisitRefs leaves out:" << report;
}

// The operations a scene names: a button's binding, and a clip event, which calls the first
// behaviour on its player's object that has the operation. A name no table lists does nothing.
TEST(Operations, EveryButtonAndClipEventOfEverySceneNamesAnOperationThatIsThere) {
    std::set<std::string> missing;
    int named = 0;
    ForEachScene([&](const std::string& scene, Engine& engine) {
        for (const auto& o : engine.objects()) {
            if (!o) continue;
            for (const Button* button : o->GetComponents<Button>()) {
                const Behaviour* target = button->target.Get();
                if (!target || button->operation.empty()) continue;
                ++named;
                if (!target->Operations().Find(button->operation))
                    missing.insert(scene + ": the button on \"" + o->Name() + "\" calls " + TypeName(*target) + "'s \"" +
                                   button->operation + "\"");
            }
            for (const Animation* anim : o->GetComponents<Animation>())
                for (const AnimationState& state : anim->states())
                    for (const ClipEvent& event : state.clip().events()) {
                        ++named;
                        const auto behaviours = o->GetComponents<Behaviour>();
                        if (std::none_of(behaviours.begin(), behaviours.end(),
                                         [&](const Behaviour* b) { return b->Operations().Find(event.operation); }))
                            missing.insert(scene + ": clip \"" + state.name() + "\" on \"" + o->Name() + "\" calls \"" + event.operation +
                                           "\", which nothing on its object has");
                    }
        }
    });
    ASSERT_GT(named, 0) << "the scenes bind operations";
    std::string report;
    for (const auto& m : missing) report += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "operations named but not there:" << report;
}

// The census itself: it sees a component's own references and those in its containers, and forgets
// the ones that went before it closed.
struct Holder : ComponentOf<Holder> {
    Ref<GameObject> listed, forgotten;
    std::vector<Ref<GameObject>> many{Ref<GameObject>(), Ref<GameObject>()};
    void VisitRefs(RefVisitor& v) override { v(listed), v(many); }
};

TEST(VisitRefs, TheCensusFindsAFieldTheListMisses) {
    Holder original;
    std::vector<const ObjectId*> alive;
    std::unique_ptr<Component> copy;
    {
        RefCensus census(alive);
        Ref<GameObject> passing;  // made and gone inside the census: not counted
        copy = original.Clone();
    }
    ASSERT_EQ(alive.size(), 4u);
    Recorder recorder;
    copy->VisitRefs(recorder);
    const auto& holder = static_cast<const Holder&>(*copy);
    std::vector<const ObjectId*> missed;
    for (const ObjectId* id : alive)
        if (!recorder.visited.count(id)) missed.push_back(id);
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(reinterpret_cast<const void*>(missed[0]), reinterpret_cast<const void*>(&holder.forgotten));
}

}  // namespace
}  // namespace hf
