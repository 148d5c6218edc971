/*
 * Turns argv into Options, or into a message and an exit code when the game should not run.
 * Declare binds each built-in flag to a field of Options and lets the registered flag sets add
 * theirs; CLI11 then parses, and checks that need the scene list or the file system follow. The
 * first error found is the one reported. The manual page is built from the same MakeApp and
 * Declare, so a flag added there shows up in both; flag sets have to be registered before either
 * is called.
 */
#include "platform/app/CommandLine.h"

#include "platform/app/BuildInfo.h"
#include "platform/app/Flags.h"
#include "platform/app/ManPage.h"
#include "platform/app/OutputFiles.h"
#include "platform/core/Scene.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <limits>
#include <type_traits>

namespace hf {
namespace {
constexpr const char* kVersion = build::kVersion;

// An error quotes what was given, which may hold a line break or other control characters: they
// are shown escaped, so that the error stays the one line it is promised to be.
std::string Printable(const std::string& s) {
    std::string out;
    // The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
    // 0x20 and be escaped, which would garble UTF-8 names. As it is, they pass through unchanged,
    // while a tab becomes \x09.
    for (char c : s) {
        if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

// Text without a line break comes back whole.
std::string FirstLine(std::string s) {
    if (auto nl = s.find('\n'); nl != std::string::npos) s.resize(nl);
    return s;
}

// A scene given by name or by build index; an error message when there is none.
std::string CheckScene(const std::string& scene) {
    // No scene given is no error: the run then starts at build index 0.
    if (scene.empty()) return {};
    int index = 0;
    const auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    // Only text that is a number to its last character counts as an index: "3" is looked up by
    // index, "3a" by name. A number too big for an int also falls through to the name lookup.
    if (ec == std::errc() && end == scene.data() + scene.size()) {
        for (const auto& name : SceneManager::RegisteredNames())
            if (SceneManager::IndexOf(name) == index) return {};
        return fmt::format("--scene: no scene has build index {}", index);
    }
    if (SceneManager::Has(scene)) return {};
    std::string known;
    for (const auto& n : SceneManager::RegisteredNames()) known += (known.empty() ? "" : ", ") + n;
    return fmt::format("--scene: no scene named \"{}\" (known: {})", scene, known);
}

// CLI11 clamps a number too big for its option and wraps a negative one into an unsigned option
// ("--seed -1" would be 18446744073709551615): the text is checked first, whole, against the type.
template <class T> CLI::Validator WholeNumber(T lowest) {
    // CLI11 takes an empty string from a validator as a pass and anything else as the error text.
    return CLI::Validator(
        [lowest](std::string& text) -> std::string {
            // from_chars accepts no minus sign for an unsigned type and would call "-1" no whole
            // number; testing for the sign first gives the clearer "-1 is below 0".
            if (std::is_unsigned_v<T> && text.starts_with('-')) return fmt::format("{} is below {}", text, lowest);
            T value{};
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            // This has to come before the comparison with `lowest`: on overflow from_chars leaves
            // `value` at 0, which says nothing about the text.
            if (ec == std::errc::result_out_of_range)
                return fmt::format("{} does not fit (from {} to {})", text, lowest, std::numeric_limits<T>::max());
            // from_chars stops at the first character it cannot use, so "12x" yields 12 with `end`
            // at the x; comparing `end` with the end of the text rejects it.
            if (ec != std::errc() || end != text.data() + text.size()) return fmt::format("\"{}\" is not a whole number", text);
            if (value < lowest) return fmt::format("{} is below {}", text, lowest);
            return {};
        },
        "", "");
}

std::string CheckDataDir(const std::string& dir) {
    if (dir.empty()) return {};
    namespace fs = std::filesystem;
    // With an error code these calls do not throw. A folder that does not exist yet passes, and so
    // does a path whose state cannot be read; only something that exists and is not a folder is
    // refused.
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return fmt::format("--data-dir: \"{}\" is not a folder", dir);
    return {};
}

// Every flag of the program, the game's parts' own among them: what --help prints, what the manual
// page lists and what a run reads.
void Declare(CLI::App& app, Options& o) {
    // The options keep references to the fields of `o`, so `o` must still be alive when the app
    // parses.
    app.set_version_flag("--version", kVersion, "Print the version and the libraries the game was built with, and exit");
    app.add_flag("--headless", o.headless,
                 "Run without a window or a sound device, at a fixed frame time of 1/60 s, as fast as the machine allows");
    app.add_option("--scene", o.scene, "Start in this scene (a name or a build index; default: build index 0)");
    // Zero is accepted here and ends the run before its first frame, whereas --max-frames starts
    // at 1.
    app.add_option("--frames", o.frames, "End the run after N frames")->check(WholeNumber<std::int64_t>(0));
    app.add_option("--max-frames", o.maxFrames,
                   "Watchdog: end a run that has not finished after N frames, with exit status 3 (default 216000)")
        ->check(WholeNumber<std::int64_t>(1));
    app.add_option("--report", o.report,
                   "When the run ends, write one JSON object to FILE (- for stdout); a FILE that cannot be written is a bad "
                   "command line, a write that fails at the end exit status 1");
    app.add_option("--data-dir", o.dataDir, "Keep the preference store in DIR (default $XDG_DATA_HOME/hoopfire)");
    app.add_flag("--fixed-frames", o.fixedFrames,
                 "In a window, advance every frame by 1/60 s of game time however long it takes to draw, so that a run "
                 "repeats exactly (screenshots, demonstrations)");
    app.add_flag("--state-hash", o.stateHash,
                 "Add \"stateHash\" to the report: every object's name, active flag and local position, rotation and "
                 "scale after every frame, folded into one hash (two runs with the same hash posed everything alike)");
    app.add_option("--seed", o.seed,
                   "Seed of the game's random numbers, 0 to 18446744073709551615 (default 1 headless, the clock in a window)")
        ->check(WholeNumber<std::uint64_t>(0));
    // These come after the built-in flags and share one set of names with them: CLI11 throws when
    // a name is already taken.
    ForEachFlagSet([&](const FlagSet& f) {
        if (f.declare) f.declare(app);
    });
    app.footer(
        "Exit status: 0 done, 1 internal failure, a window that cannot be opened or a run that could not do what it\n"
        "was asked (its endReason says which), 2 bad command line or input file, 3 watchdog (--max-frames).\n"
        "Report fields: frames, gameSeconds, realSeconds, wallSeconds, scene, seed, warnings, timedOut; in a window also\n"
        "firstFrameAt, the monotonic clock's reading in seconds when the first frame was presented; with --state-hash\n"
        "also stateHash.");
}

CLI::App MakeApp() {
    // Constructed directly in the caller's variable, so the App is neither copied nor moved.
    return CLI::App{
        "Hoopfire: a 3D basketball shooting game.\n"
        "With no flags it opens a window and plays; drag the mouse up to throw (or hold Space), Esc is Back.\n"
        "The arrows, Return and Esc (a gamepad's stick, A and B) work every menu. To quit: Esc on the main\n"
        "menu, then Yes; or close the window.",
        "hoopfire"};
}
}  // namespace

std::string VersionText() { return fmt::format("hoopfire {}\nbuilt with {}\n", kVersion, build::kLibraries); }

std::string CommandLineManPage() {
    CLI::App app = MakeApp();
    // Nothing is parsed here; `o` only gives Declare something to bind to, and the page reads the
    // declarations.
    Options o;
    Declare(app, o);
    return ManPage(app, kVersion);
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    Options o;
    CLI::App app = MakeApp();
    Declare(app, o);

    ParseResult result;
    // The help and version requests derive from ParseError, so they must be caught before it, or
    // both would end as a bad command line with exit code 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        result.exitCode = 0;
        result.message = app.help();
        return result;
    } catch (const CLI::CallForVersion&) {
        result.exitCode = 0;
        result.message = VersionText();
        return result;
    } catch (const CLI::ParseError& e) {
        result.exitCode = 2;
        result.message = fmt::format("hoopfire: {}", FirstLine(e.what()));
        return result;
    }

    std::string error;
    // WholeNumber already turns down such counts during the parse. The chain stops at its first
    // error, so the report target is tried only once the scene and the data folder have passed.
    if (o.frames && *o.frames < 0)
        error = fmt::format("--frames: {} is negative", *o.frames);
    else if (o.maxFrames <= 0)
        error = fmt::format("--max-frames: {} is not above 0", o.maxFrames);
    else if (auto e = CheckScene(o.scene); !e.empty())
        error = e;
    else if (auto d = CheckDataDir(o.dataDir); !d.empty())
        error = d;
    else if (!o.report.empty())
        if (auto why = output::CheckWritable(o.report); !why.empty())
            error = fmt::format("--report: cannot write \"{}\": {}", o.report, why);
    // The loop cannot be left early, so the test for an empty `error` keeps the first message and
    // skips the remaining validators.
    ForEachFlagSet([&](const FlagSet& f) {
        if (error.empty() && f.validate) error = f.validate();
    });
    if (!error.empty()) {
        result.exitCode = 2;
        // Scene names and paths are quoted as they were typed, so line breaks in them are escaped
        // here.
        result.message = "hoopfire: " + Printable(error);
        return result;
    }
    // `options` is set on this path alone; its presence is what tells the caller to start the run.
    result.options = o;
    return result;
}

}  // namespace hf
