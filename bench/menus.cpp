// The menus' share: building the main menu (the arena behind it, the panels, the dialogs) as the
// boot scene opens it, one headless frame of the menu, and the path from a play button to the match.
#include "content/Content.h"
#include "platform/app/Options.h"
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"

#include <benchmark/benchmark.h>

namespace hf {
namespace {

struct MenuRun {
    Engine engine;
    MenuRun() {
        content::RegisterAll();
        Prefs::Use(PrefStore::InMemory());
        Screen::SetSize(1280, 720);
        Options options;
        options.headless = true;
        content::InstallSystems(engine, options);
        engine.scenes().LoadNow("MainMenu");
        engine.Frame(1.0 / 60.0);
    }
    ~MenuRun() { content::UninstallSystems(engine); }
};

void MainMenuLoad(benchmark::State& state) {
    MenuRun run;
    for (auto _ : state) {
        run.engine.scenes().LoadNow("MainMenu");
        run.engine.Frame(1.0 / 60.0);
    }
}
BENCHMARK(MainMenuLoad)->Unit(benchmark::kMillisecond);

void MainMenuFrameHeadless(benchmark::State& state) {
    MenuRun run;
    for (auto _ : state) run.engine.Frame(1.0 / 60.0);
}
BENCHMARK(MainMenuFrameHeadless);

}  // namespace
}  // namespace hf

BENCHMARK_MAIN();
