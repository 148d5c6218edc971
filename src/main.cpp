// The program: the engine's application running the game, whose content registers and installs
// everything a run needs.
#include "content/Content.h"
#include "match/MatchRun.h"
#include "platform/app/Application.h"

int main(int argc, char** argv) {
    hf::GameModule game;
    game.registerAll = hf::content::RegisterAll;
    game.withoutDisplay = hf::matchrun::PlayDemoWithoutDisplay;
    game.prepareLaunch = hf::content::PrepareLaunch;
    game.cancelLaunch = hf::content::CancelLaunch;
    game.installSystems = hf::content::InstallSystems;
    game.uninstallSystems = hf::content::UninstallSystems;
    return hf::Application::Main(argc, argv, game);
}
