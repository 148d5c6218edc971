/*
 * Starts a match straight from the command line, without the menu, and reports how it went.
 * Register must run before the command line is read: it declares the options, which fill the
 * shared flags, then a check that refuses bad values and combinations, and the hooks for the run's
 * start and end. The start hook relies on that check and turns the flags into settings, a network
 * link, a loaded scene and extra engine systems. During the match the results screens call in
 * through OnGameOverShown and OnVersusResultsShown, which store what WriteReport later adds to the
 * report and may end the run.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/MatchRun.h"

#include "match/AutoPlayer.h"
#include "match/GameScript.h"
#include "match/UntilScene.h"
#include "platform/app/Application.h"
#include "platform/app/Flags.h"
#include "platform/input/GameRecords.h"
#include "platform/input/InputFlags.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/Prefs.h"
#include "state/JoinAddress.h"
#include "state/PrefKeys.h"
#include "state/SecondParticipant.h"
#include "state/Security.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace hf::matchrun {
namespace {
// The options write their raw values here. hostPort, hostWaitGiven, replayHosting and
// replayFromMenu are not options: the check works them out, and the start hook reads them.
struct MatchFlags {
    std::string mode;
    bool skipTutorial = false;
    bool autoplay = false;
    float skill = 0.8f;
    std::string until;
    bool rival = false;
    bool versus = false;
    float versusSkill = 0.6f;
    std::optional<int> hostPort;  // set from --host once the command line is read
    std::string hostArg;
    CLI::Option* hostOption = nullptr;
    double hostWait = 0;
    CLI::Option* hostWaitOption = nullptr;
    bool hostWaitGiven = false;  // read while the command line is (the option goes with it)
    std::string join;
    int netPort = 0;
    CLI::Option* netPortOption = nullptr;
    std::optional<bool> replayHosting;  // --input replays a network match: the side it played
    bool replayFromMenu = false;        // ... one that its Versus panel started (its side kept after frame 0)
};
// Kept at namespace scope because the options hold references to its fields, and the check, the
// hooks and the report writer all read it after Register has returned.
MatchFlags flags;
// Owned here, while the engine is handed only a raw pointer; the end hook must take the system out
// of the engine before it is destroyed. The same goes for untilScene.
std::unique_ptr<AutoPlayer> autoPlayer;
std::unique_ptr<UntilScene> untilScene;
bool gameOverShown = false;
bool demo = false;
// The start hook does not reset this one, so it means something only while gameOverShown is true;
// WriteReport tests that first.
int highScoreAtEnd = -1;
std::string versusWinner;
bool versusPeerLost = false;
// Opened by the start hook and held here until TakeNetworkLink hands it over.
std::unique_ptr<net::Link> networkLink;

// "HOST" or "HOST:PORT" into the joiner's settings; an error text when it is neither.
std::string ParseJoin(const std::string& text) {
    JoinAddress address;
    // This and host serve only the error texts; the settings come from address. For "box:70000"
    // they are "70000" and "box". Without a colon this is empty and host is the whole text, since
    // substr then gets npos as its length.
    const std::string afterColon = text.rfind(':') == std::string::npos ? "" : text.substr(text.rfind(':') + 1);
    const std::string host = text.substr(0, text.rfind(':'));
    switch (ParseJoinAddress(text, NetworkGame::kDefaultPort, address)) {
        case JoinAddressFault::None: break;
        case JoinAddressFault::Empty:
        case JoinAddressFault::NoHost: return "--join: no host in \"" + text + "\"";
        case JoinAddressFault::BadPort: return "--join: \"" + afterColon + "\" is not a port";
        case JoinAddressFault::PortRange: return "--join: port " + afterColon + " is not from 1 to 65535";
        case JoinAddressFault::BadHost: return "--join: \"" + host + "\" is not a computer's name or an address of four numbers";
    }
    // Reached only without a fault, so a refused address leaves the earlier host and port as they
    // were.
    NetworkGame::host = address.host;
    NetworkGame::port = address.port;
    return {};
}

// Names must match exactly, in lower case; an empty or unknown one gives nullopt. The check turns
// that into an error, so the start hook can dereference the result without a test.
std::optional<GameModes> ModeFromFlag(const std::string& m) {
    if (m == "arcade") return GameModes::Arcade;
    if (m == "timeattack") return GameModes::TimeAttack;
    if (m == "allstars") return GameModes::AllStars;
    if (m == "tournament") return GameModes::Tournament;
    return std::nullopt;
}

// Gives the first live GameScript among the engine's objects, or null when the scene has none, as
// in a run that never reached a match. The pointer is not owned and must not be kept across a
// scene change.
GameScript* FindGame() {
    for (const auto& o : Engine::Current().objects())
        if (o && !o->isDestroyed())
            if (auto* g = o->GetComponent<GameScript>()) return g;
    return nullptr;
}

void WriteReport(nlohmann::json& r) {
    GameScript* g = FindGame();
    // Without a match the report simply lacks these fields; that is not an error.
    if (!g) return;
    r["mode"] = std::string(ModeName(Setting::currentMode));
    r["score"] = Security::getScore();
    r["statTotalShoot"] = g->statTotalShoot;
    r["statTotalBasket"] = g->statTotalBasket;
    r["statTotalClean"] = g->statTotalClean;
    r["statTotalBonus"] = g->statTotalBonus;
    r["statMaxCombo1"] = g->statMaxCombo1;
    r["statMaxLevel"] = g->statMaxLevel;
    r["balls"] = Security::getBall();
    r["timer"] = Security::getTimer();
    r["energyLevel"] = Security::getLevel();
    r["gameEnded"] = Setting::gameEnded;
    r["paused"] = Setting::gamePaused;
    r["tutorial"] = g->tutorialMode;
    r["ballUsed"] = g->ballUsed();
    r["arenaUsed"] = g->arenaUsed();
    // Setting the array first makes a match without throws report an empty list instead of no
    // field. The reference points into r, so push_back fills the report itself.
    auto& throws = r["throws"] = nlohmann::json::array();
    for (const auto& t : g->throws())
        throws.push_back({{"power", t.power}, {"direction", t.direction}, {"outcome", OutcomeName(t.outcome)}});
    r["extraTaken"] = g->extraTaken;
    if (Setting::currentMode == GameModes::Tournament) {
        r["tourLevel"] = Security::getTourLevel();
        r["tourTarget"] = Security::getTourTarget();
    }
    // Left out until the results were shown, because highScoreAtEnd is read only then, and left
    // out in multiMode.
    if (gameOverShown && !Setting::multiMode) r["highScore"] = highScoreAtEnd;
    if (const SecondShooter* other = g->OtherShooter()) {
        r["score2"] = other->score;
        r["fire2"] = other->fireMode;
        r["level2"] = other->level;
        r["statMaxCombo2"] = g->statMaxCombo2;
    }
    // The winner appears only once versus results named one. peerLost below appears in each
    // network match, false included, so a reader can tell "not lost" from "not a network match".
    if (!versusWinner.empty()) r["winner"] = versusWinner;
    if (NextMatch::second == SecondParticipant::NetworkVersus) r["peerLost"] = versusPeerLost;
}
}  // namespace

// Moving out leaves networkLink null: the first caller owns the link, and a later call gets null
// until another start opens one.
std::unique_ptr<net::Link> TakeNetworkLink() { return std::move(networkLink); }

void OnVersusResultsShown(const std::string& winner, bool peerLost, const std::string& neverMet) {
    // Both are stored before OnGameOverShown, which may end the run, so that the report has them
    // by then.
    versusWinner = winner;
    versusPeerLost = peerLost;
    OnGameOverShown();
    // A window shows the results with the message and lets the player go back to the menu; a
    // headless run was asked for a match it could not play, and says so by its exit status.
    if (!neverMet.empty() && Application::isHeadless()) Application::EndRun(neverMet, 1);
}

void OnGameOverShown(bool aimGuide) {
    gameOverShown = true;
    // Read at this moment, so a score the match has already stored counts. aimGuide is part of
    // choosing the key, and a key with nothing stored gives 0.
    highScoreAtEnd = UserPrefs::GetInt(PrefKey::HighScore(Setting::currentMode, aimGuide), 0);
    if (flags.until == "gameover") Application::EndRun("gameover");
}

bool PlayDemoWithoutDisplay(Options& options) {
    // A run that names a scene or a number of frames asked for something definite, so no
    // demonstration replaces it; false tells the caller that nothing was changed.
    if (!options.scene.empty() || options.frames) return false;
    std::fprintf(stderr, "hoopfire: no display to open a window on; playing a headless demonstration match instead\n");
    // Only noted here; the start hook turns it into flags once the run begins. The in-memory store
    // below keeps the demonstration, which marks the tutorial as done, out of the player's own
    // preferences.
    demo = true;
    Prefs::Use(PrefStore::InMemory());
    return true;
}

void Register() {
    // Takes two functions: the first declares the options, the second checks them after parsing
    // and returns an error text, empty when all is well.
    RegisterFlags(
        {"match",
         [](CLI::App& app) {
             app.add_option("--mode", flags.mode,
                            "Start a match of this mode as the menu does: arcade, timeattack, allstars or tournament. A match's report "
                            "adds its fields (mode, score, the stat counters, balls, timer, energyLevel, gameEnded, throws, ...), "
                            "extraTaken (an offer's reward was granted and play resumed) and, in a tournament, tourLevel (the "
                            "level reached) and tourTarget (its target)");
             app.add_flag("--skip-tutorial", flags.skipTutorial, "Store the tutorial as done before the run starts");
             app.add_flag("--autoplay", flags.autoplay,
                          "An automatic player makes the taps and swipes a person would make: it starts each tournament level, says OK to "
                          "dialogs, watches a rewarded video to its end and closes an interstitial; it never takes the extra offer "
                          "(an --input script may, and plays alongside it)");
             app.add_option("--autoplay-skill", flags.skill,
                            "The automatic player's skill, 0 (misses most) to 1 (scores most); default 0.8");
             app.add_option("--until", flags.until,
                            "End the run when this happens: gameover (the results or the tutorial's finished screen are "
                            "shown), or scene:NAME (the scene NAME becomes the active one)");
             app.add_flag("--rival", flags.rival, "Add the rival shooter to an Arcade or Time Attack match (--mode)");
             app.add_flag("--versus", flags.versus,
                          "Play a versus match against the computer, timed like Time Attack (--mode timeattack or no --mode)");
             app.add_option("--versus-skill", flags.versusSkill,
                            "The computer opponent's skill, 0 (misses most) to 1 (scores most); default 0.6");
             // expected(0, 1) lets --host stand alone. The argument is therefore a string, empty
             // when no port is named, and the option's count tells a bare --host from none at all.
             flags.hostOption = app.add_option(
                                       "--host", flags.hostArg,
                                       "Host a versus match over the local network and wait for a player to --join; on PORT, or 47123 "
                                       "when none is named. The report adds peerLost (the other side went away before the end) and "
                                       "names the winner \"host\", \"joiner\" or \"draw\"")
                                    ->expected(0, 1);
             // The option is kept because the value alone cannot show whether it was given: 0 is
             // both the default and a valid request to wait for ever.
             flags.hostWaitOption = app.add_option(
                 "--host-wait", flags.hostWait,
                 "With --host: how many seconds to wait for a player to join, 0 for ever (default: for ever in a window, "
                 "60 headless); then the match ends with \"Nobody joined the game\", and a headless run with exit status 1 and "
                 "endReason nobodyJoined");
             flags.hostWaitOption->option_text("SECONDS");
             flags.netPortOption = app.add_option(
                                          "--net-port", flags.netPort,
                                          "The port the menu's Versus panel hosts a game on, and joins at when the address names none "
                                          "(default 47123)")
                                       ->option_text("PORT");
             app.add_option("--join", flags.join,
                            "Join a versus match hosted with --host at HOST[:PORT] (port 47123 when none is named); the "
                            "host's mode is used. When no game answers there the match ends with \"No game to join there\", and "
                            "a headless run with exit status 1 and endReason noGameToJoin");
         },
         [] {
             if (!flags.mode.empty()) {
                 const auto mode = ModeFromFlag(flags.mode);
                 if (!mode) return "--mode: \"" + flags.mode + "\" is not arcade, timeattack, allstars or tournament";
             }
             if (flags.rival && flags.versus) return std::string("--rival and --versus: a match has one second participant");
             if (flags.rival && flags.mode != "arcade" && flags.mode != "timeattack")
                 return std::string("--rival: needs --mode arcade or --mode timeattack");
             if (flags.versus && !flags.mode.empty() && flags.mode != "timeattack")
                 return "--versus: a versus match is timed like Time Attack; --mode \"" + flags.mode + "\" cannot be one";
             // Worked out afresh on each check, so a port from an earlier command line cannot
             // linger.
             flags.hostPort.reset();
             if (flags.hostOption && flags.hostOption->count() > 0) {
                 const std::string& p = flags.hostArg;
                 if (p.empty()) {
                     flags.hostPort = NetworkGame::kDefaultPort;
                 } else {
                     // At most five characters, digits only, so stoi below can neither throw nor
                     // overflow. "99999" and "0" pass here and are refused by the range check
                     // further down.
                     if (p.size() > 5 || p.find_first_not_of("0123456789") != std::string::npos)
                         return "--host: \"" + p + "\" is not a port";
                     flags.hostPort = std::stoi(p);
                 }
             }
             if (flags.hostPort && !flags.join.empty()) return std::string("--host and --join: a side either hosts or joins");
             const bool netPortGiven = flags.netPortOption && flags.netPortOption->count() > 0;
             if (netPortGiven && (flags.hostPort || !flags.join.empty()))
                 return std::string("--net-port: for the menu's Versus panel; --host and --join name their own port");
             if (netPortGiven && (flags.netPort < 1 || flags.netPort > 65535))
                 return "--net-port: port " + std::to_string(flags.netPort) + " is not from 1 to 65535";
             // 0 stands for "not given" from here on. It cannot be mistaken for a request, as an
             // explicit 0 was refused just above.
             if (!netPortGiven) flags.netPort = 0;
             // A recording of a network match names the side it played: its replay is that match again,
             // the other side read from the recording, and opens no link of its own.
             flags.replayHosting.reset();
             flags.replayFromMenu = false;
             if (const auto& script = InputFlags().script)
                 for (const auto& r : script->records)
                     if (r.tag == NetworkGame::kSideRecordTag) {
                         // The optional holds a value for either side: false means the joiner, not
                         // "no replay". Tests of replayHosting itself ask whether this is a
                         // network replay; only *replayHosting tells the side. With several such
                         // records the last one counts.
                         flags.replayHosting = r.data == "host";
                         // A side kept at frame 0 came from the command line's start hook; a later
                         // frame means the panel started the match during the run.
                         flags.replayFromMenu = r.frame > 0;
                     }
             if (flags.replayHosting && (flags.hostPort || !flags.join.empty() || flags.versus || flags.rival))
                 return "--input: \"" + InputFlags().inputPath +
                        "\" replays a network match with the other side it recorded; leave out --host, --join, --versus and --rival";
             if (flags.replayHosting && !flags.mode.empty() && flags.mode != "timeattack")
                 return "--input: \"" + InputFlags().inputPath + "\" replays a versus match, timed like Time Attack; --mode \"" +
                        flags.mode + "\" cannot be one";
             if ((flags.hostPort || !flags.join.empty()) && (flags.versus || flags.rival))
                 return std::string("--host and --join: a network match has its own second participant");
             if ((flags.hostPort || !flags.join.empty()) && !flags.mode.empty() && flags.mode != "timeattack")
                 return "--host and --join: a versus match is timed like Time Attack; --mode \"" + flags.mode + "\" cannot be one";
             flags.hostWaitGiven = flags.hostWaitOption && flags.hostWaitOption->count() > 0;
             if (flags.hostWaitGiven) {
                 if (!flags.hostPort) return std::string("--host-wait: only with --host");
                 if (!(flags.hostWait >= 0 && flags.hostWait <= NetworkGame::kLongestHostWaitSeconds))
                     return "--host-wait: must be from 0 to " + std::to_string(static_cast<int>(NetworkGame::kLongestHostWaitSeconds)) +
                            " seconds";
             }
             if (flags.hostPort && (*flags.hostPort < 1 || *flags.hostPort > 65535))
                 return "--host: port " + std::to_string(*flags.hostPort) + " is not from 1 to 65535";
             // ParseJoin writes NetworkGame::host and port at once, during the check. It comes
             // after the tests for conflicting options, and the start hook must not overwrite the
             // port when joining.
             if (!flags.join.empty())
                 if (std::string e = ParseJoin(flags.join); !e.empty()) return e;
             if (!(flags.versusSkill >= 0 && flags.versusSkill <= 1)) return std::string("--versus-skill: must be from 0 to 1");
             // Written so that a NaN, which compares false with everything, is refused too.
             if (!(flags.skill >= 0 && flags.skill <= 1)) return std::string("--autoplay-skill: must be from 0 to 1");
             if (flags.until.starts_with(UntilScene::kPrefix)) {
                 const std::string scene = flags.until.substr(UntilScene::kPrefix.size());
                 // Looked up now, so a mistyped name is refused at once instead of leaving a run
                 // that waits for a scene that cannot come.
                 if (!SceneManager::Has(scene)) return "--until: \"" + scene + "\" is not a scene";
             } else if (!flags.until.empty() && flags.until != "gameover") {
                 return "--until: \"" + flags.until + "\" is not gameover or scene:NAME";
             }
             return std::string();
         }});

    // The order matters: the demonstration changes the flags first because the steps below read
    // them, and the settings, second participant and link are in place before the scene loads.
    Application::AddStartHook([] {
        gameOverShown = false;
        versusWinner.clear();
        if (demo && flags.mode.empty()) {
            // The demonstration: an Arcade match played by the automatic player to its results.
            flags.mode = "arcade";
            flags.skipTutorial = flags.autoplay = true;
            if (flags.until.empty()) flags.until = "gameover";
        }
        if (flags.skipTutorial) UserPrefs::SetInt(PrefKey::Tutorial, 1);
        versusPeerLost = false;
        // True only for a live link. A replay is not one, since the check refuses --host and
        // --join beside it.
        const bool network = flags.hostPort || !flags.join.empty();
        // The menu's Versus panel hosts and joins on this port; --host and --join set their own.
        if (!network) NetworkGame::port = flags.netPort != 0 ? flags.netPort : NetworkGame::kDefaultPort;
        NetworkGame::replaying = flags.replayHosting.has_value();
        // A match the menu's panel started replays through the panel, as its input presses it: the
        // panel meets the recorded other side at the recorded frame. Any other starts at once.
        const bool replayAtOnce = NetworkGame::replaying && !flags.replayFromMenu;
        // A replay that began in the menu keeps its empty mode, so no match is loaded here and the
        // recorded input can open the panel itself.
        if ((flags.versus || network || replayAtOnce) && flags.mode.empty()) flags.mode = "timeattack";
        if (replayAtOnce) {
            NextMatch::second = SecondParticipant::NetworkVersus;
            // Must be set before the record is kept below: in a replay, hosting decides between
            // "host" and "joiner" there.
            NetworkGame::hosting = *flags.replayHosting;
        }
        // The side this game plays, kept first in its recording: its replay plays the same side.
        if (network || replayAtOnce)
            GameRecords::Keep(NetworkGame::kSideRecordTag,
                              flags.hostPort || (NetworkGame::replaying && NetworkGame::hosting) ? "host" : "joiner");
        if (network) {
            NextMatch::second = SecondParticipant::NetworkVersus;
            NetworkGame::hosting = flags.hostPort.has_value();
            // Only the host's port is copied here; a joiner's was already set by ParseJoin.
            if (flags.hostPort) NetworkGame::port = *flags.hostPort;
            // An explicit --host-wait wins, even 0 in a headless run. Otherwise a headless host
            // gets a limit, so that it cannot hang with nobody there, and a window waits for ever.
            NetworkGame::hostWaitSeconds = flags.hostWaitGiven         ? flags.hostWait
                                           : Application::isHeadless() ? NetworkGame::kHeadlessHostWaitSeconds
                                                                       : 0;
            std::string error;
            // The casts lose nothing: the check has kept the port within 1 to 65535, which fits 16
            // bits.
            networkLink = NetworkGame::hosting
                              ? net::Link::Listen(static_cast<std::uint16_t>(NetworkGame::port), error)
                              : net::Link::Connect(NetworkGame::host, static_cast<std::uint16_t>(NetworkGame::port), error);
            // Without a link there is no match to play, so the process ends here with the reason,
            // before this hook loads a scene or adds a system.
            if (!networkLink) {
                std::fprintf(stderr, "hoopfire: %s\n", error.c_str());
                std::exit(1);
            }
            if (NetworkGame::hosting) Log::Info("versus: waiting for a player on port {}", NetworkGame::port);
        }
        // At most one of the network, rival and versus branches runs, as the check refuses their
        // combinations; otherwise a later one would replace the participant set before it.
        if (flags.rival) NextMatch::second = SecondParticipant::Rival;
        if (flags.versus) NextMatch::second = SecondParticipant::ComputerVersus;
        NextMatch::computerSkill = flags.versusSkill;
        if (!flags.mode.empty()) {
            Setting::Init();
            // Set after Init, so that nothing Init writes can replace it. The mode is a known name
            // here: the check refused others, and this hook fills in only "arcade" and
            // "timeattack".
            Setting::currentMode = *ModeFromFlag(flags.mode);
            // A scene named in the options takes precedence; the mode set above still applies to
            // it.
            if (Application::options().scene.empty()) Engine::Current().scenes().LoadNow("GameScene");
        }
        if (flags.autoplay) {
            const auto& o = Application::options();
            // Without a seed the automatic player gets 1, a fixed value, so its choices do not
            // vary by seed from run to run.
            autoPlayer = std::make_unique<AutoPlayer>(flags.skill, o.seed ? *o.seed : 1);
            Engine::Current().AddSystem(autoPlayer.get());
        }
        if (flags.until.starts_with(UntilScene::kPrefix)) {
            // Only the name after the prefix is passed on: "scene:GameScene" gives "GameScene".
            untilScene = std::make_unique<UntilScene>(flags.until.substr(UntilScene::kPrefix.size()));
            Engine::Current().AddSystem(untilScene.get());
        }
    });
    // Each system leaves the engine before it is destroyed; the other way round the engine would
    // hold a dangling pointer. The tests cover runs that never created them.
    Application::AddEndHook([] {
        if (autoPlayer) Engine::Current().RemoveSystem(autoPlayer.get());
        autoPlayer.reset();
        if (untilScene) Engine::Current().RemoveSystem(untilScene.get());
        untilScene.reset();
    });
    Application::AddReportWriter("match", WriteReport);
}

}  // namespace hf::matchrun
