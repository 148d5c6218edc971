/*
 * Turns the --ads word into a fill and puts the demonstration network in the frame loop with it.
 * The flag and the player's setting write the same fill, which InstallAds reads when it builds the
 * network, so the command line has to be parsed and checked first. After that ApplyAdvertsSetting
 * reaches the running network through the pointer kept here, until UninstallAds lets it go.
 */
#include "platform/ads/AdsSetup.h"

#include "platform/ads/DemoAdNetwork.h"
#include "platform/app/Application.h"
#include "platform/app/Flags.h"
#include "platform/core/Engine.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace hf::ads {
namespace {
std::string flagValue = "fill";
Fill fill = Fill::Fill;
bool flagGiven = false;
std::shared_ptr<DemoAdNetwork> installed;
}  // namespace

void RegisterAdsFlags() {
    RegisterFlags({
        "ads",
        [](CLI::App& app) {
            // Each command line starts from the default: a run that names no --ads follows the setting.
            flagValue = "fill";
            flagGiven = false;
            app.add_option_function<std::string>(
                   "--ads",
                   [](const std::string& v) {
                       flagValue = v;
                       flagGiven = true;
                   },
                   "What the demonstration advert network does: fill (adverts come), nofill (none come), "
                   "fail (they fail to show), off (no advert is ever ready)")
                ->option_text("MODE");
        },
        []() -> std::string {
            // An unknown word returns the message and leaves fill as it was.
            if (flagValue == "fill")
                fill = Fill::Fill;
            else if (flagValue == "nofill")
                fill = Fill::NoFill;
            else if (flagValue == "fail")
                fill = Fill::Fail;
            else if (flagValue == "off")
                fill = Fill::Off;
            else
                return "--ads: \"" + flagValue + "\" is not fill, nofill, fail or off";
            return {};
        },
    });
    // What the network did in the run: adverts shown, loads asked for, the card still up at the end.
    Application::AddReportWriter("ads", [](nlohmann::json& r) {
        const DemoAdNetwork* n = CurrentDemoNetwork();
        if (!n) return;
        auto& a = r["ads"];
        // The last word set: a settings change during the run replaces what the command line gave.
        a["fill"] = flagValue;
        a["shown"] = n->shown();
        a["loadRequests"] = n->loadRequests();
        const auto kind = n->cardKind();
        a["card"] = !kind ? "none" : *kind == DemoAdNetwork::CardKind::Rewarded ? "rewarded" : "interstitial";
    });
}

void InstallAds(Engine& engine) {
    DemoAdNetwork::Settings settings;
    settings.fill = fill;
    // The engine is given a bare pointer, so this shared one must keep the network alive while it
    // is registered.
    installed = std::make_shared<DemoAdNetwork>(settings);
    engine.AddSystem(installed.get());
    AdsSdk::Use(installed);
}

bool AdsFlagGiven() { return flagGiven; }

// With no network installed yet the fill is only stored, for InstallAds to pick up.
void ApplyAdvertsSetting(bool on) {
    fill = on ? Fill::Fill : Fill::Off;
    flagValue = on ? "fill" : "off";
    if (installed) installed->SetFill(fill);
}

void UninstallAds(Engine& engine) {
    if (!installed) return;
    // Out of the frame loop first, while the network still exists.
    engine.RemoveSystem(installed.get());
    AdsSdk::Use(nullptr);
    installed.reset();
}

}  // namespace hf::ads
