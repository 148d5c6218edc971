// Pictures painted ahead on another thread: what a scene shows, never what it keeps hidden; and a
// real start paints only the arena it plays in.
#include "content/Content.h"
#include "content/Scenes.h"
#include "content/art/Arena.h"
#include "content/art/PaintAhead.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace hf {
namespace {

using namespace content::art;

TEST(PaintAhead, WhatIsShownIsPaintedOnAnotherThreadAndWhatIsHiddenIsNot) {
    test::EngineFixture fx;
    std::mutex m;
    std::condition_variable started;
    std::thread::id shownPainter;
    int hiddenPaints = 0;

    auto shownOn = [](const char* name, std::shared_ptr<Texture> t, bool active) {
        GameObject* o = GameObject::Create(name);
        auto material = Material::Make(Shading::Lit);
        material->SetMainTexture(t);
        o->AddComponent<MeshRenderer>(meshes::Box({1, 1, 1}), material);
        o->SetActive(active);
    };
    // Made first: were it queued, a worker would take it before the shown one.
    auto hidden = Texture::MakeLazy("hidden", 4, 4, [&](Texture&) {
        std::lock_guard lock(m);
        ++hiddenPaints;
    });
    shownOn("Hidden", hidden, false);
    auto shown = Texture::MakeLazy("shown", 4, 4, [&](Texture& t) {
        t.rgba.assign(t.rgba.size(), 200);
        std::lock_guard lock(m);
        shownPainter = std::this_thread::get_id();
        started.notify_all();
    });
    shownOn("Shown", shown, true);

    SetPaintAhead(true);
    PaintAheadShown();
    {
        std::unique_lock lock(m);
        // A watchdog, not a measurement: the worker normally starts at once.
        ASSERT_TRUE(started.wait_for(lock, std::chrono::seconds(60), [&] { return shownPainter != std::thread::id(); }));
    }
    SetPaintAhead(false);  // joins the worker, which finishes what it began
    EXPECT_NE(shownPainter, std::this_thread::get_id());
    ASSERT_TRUE(shown->painted());
    EXPECT_EQ(shown->rgba[0], 200);
    EXPECT_EQ(hiddenPaints, 0);
    EXPECT_FALSE(hidden->painted());

    // Off, nothing is painted until asked for.
    PaintAheadShown();
    EXPECT_FALSE(hidden->painted());
}

// The match builds every arena and plays one: a start keeps only that arena's floor.
TEST(PaintAhead, AStartPaintsTheFloorOfTheArenaItPlaysInOnly) {
    test::TempDir dir;
    const auto run = test::RunGame({"--scene", "GameScene", "--frames", "30", "--data-dir", dir.str()}, {"SDL_VIDEODRIVER=offscreen"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string floors;
    for (const auto& f : std::filesystem::directory_iterator(dir.path() / "cache"))
        if (f.path().filename().string().find("Floor") != std::string::npos) floors += f.path().filename().string() + " ";
    // The first start plays the practice gym.
    EXPECT_EQ(floors, "GymFloor.rgba ");
}

// What a launch may start painting before its window opens: the arena a scene shows at once, and
// nothing for a scene whose arena is chosen as it is built.
TEST(PaintAhead, ALaunchKnowsTheArenaOfItsStartScene) {
    content::RegisterAll();
    const std::pair<const char*, int> cases[] = {
        {"", 1},
        {"0", 1},
        {"Boot", 1},
        {"MainMenu", 1},
        {"1", 1},
        {"ArenaPreview1", 0},
        {"ArenaPreview3", 2},
        {"EffectsPreview", 2},
        {"GameScene", -1},
        {"Empty", -1},
        {"1x", -1},
        {"99", -1},
    };
    for (const auto& [scene, arena] : cases) EXPECT_EQ(content::ArenaShownAtStart(scene), arena) << '"' << scene << '"';
}

// The floor painted at launch is the very picture the arena then shows, not a second one.
TEST(PaintAhead, TheFloorPaintedAtLaunchIsTheOneTheArenaShows) {
    test::EngineFixture fx;
    auto held = content::ArenaFloorTexture(1);
    GameObject* stage = GameObject::Create("Stage");
    GameObject& arena = content::BuildArena(1, *stage);
    GameObject* floor = arena.FindChild("Floor");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->GetComponent<MeshRenderer>()->sharedMaterial->mainTexture().get(), held.get());
    EXPECT_NE(content::ArenaFloorTexture(0).get(), held.get());
    EXPECT_FALSE(held->painted()) << "nothing asked for its pixels";
}

// A picture asked for twice (the banners round a hall, a window pattern two buildings share) is one
// texture, painted once and held by the GPU once.
TEST(PaintAhead, EachArenaShowsOneTexturePerPictureName) {
    test::EngineFixture fx;
    GameObject* stage = GameObject::Create("Stage");
    for (int i = 0; i < 4; ++i) content::BuildArena(i, *stage);
    std::map<std::string, const Texture*> byName;
    int shared = 0;
    std::function<void(GameObject&)> visit = [&](GameObject& o) {
        if (auto* r = o.GetComponent<MeshRenderer>(); r && r->sharedMaterial)
            if (auto t = r->sharedMaterial->mainTexture()) {
                auto [it, fresh] = byName.emplace(t->name, t.get());
                EXPECT_EQ(it->second, t.get()) << t->name << " is two textures";
                shared += fresh ? 0 : 1;
            }
        for (Transform* c : o.transform().children()) visit(c->gameObject());
    };
    visit(*stage);
    EXPECT_GT(shared, 0) << "the arenas reuse pictures, so some name must be met twice";
}

// A launch without a window paints nothing ahead, even for a scene whose arena is known.
TEST(PaintAhead, AHeadlessStartOfTheMenuKeepsNoPictures) {
    test::TempDir dir;
    const auto run = test::RunGame({"--headless", "--scene", "MainMenu", "--frames", "5", "--data-dir", dir.str()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "cache"));
}

}  // namespace
}  // namespace hf
