/*
 * Binds --input and --record to one shared InputFlagValues, then checks both in a callback that
 * returns an error text, or an empty one when the values can be used. Loading the script there
 * also gives Application the script's seed as its default.
 */
#include "platform/input/InputFlags.h"

#include "platform/app/Application.h"
#include "platform/app/Flags.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace hf {
namespace {
InputFlagValues values;
}

const InputFlagValues& InputFlags() { return values; }

void RegisterInputFlags() {
    RegisterFlags({
        "input",
        [](CLI::App& app) {
            app.add_option("--input", values.inputPath,
                           "Play the input script FILE (JSON lines: touches, swipes, keys, taps on widgets by name); "
                           "a recording made with --record replays its run exactly")
                ->option_text("FILE");
            app.add_option("--record", values.recordPath,
                           "Write every input event of the run, with the seed, to FILE in the --input format")
                ->option_text("FILE");
        },
        []() -> std::string {
            // Clears what an earlier pass left, so that a parse without --input keeps neither an
            // old script nor its seed.
            values.script.reset();
            Application::SetDefaultSeed(std::nullopt);
            if (!values.inputPath.empty()) {
                InputScript script;
                std::string error;
                if (!LoadInputScript(values.inputPath, script, error)) return "--input " + error;
                // A recording replays with the seed it was made with, unless --seed says otherwise.
                Application::SetDefaultSeed(script.seed);
                values.script = std::move(script);
            }
            if (!values.recordPath.empty()) {
                namespace fs = std::filesystem;
                const fs::path p(values.recordPath);
                std::error_code ec;
                if (fs::is_directory(p, ec)) return "--record: \"" + values.recordPath + "\" is a folder";
                // "run.jsonl" has no parent path, so the current folder is checked;
                // "out/run.jsonl" checks "out". The error_code overloads return false for a
                // missing path instead of throwing.
                const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
                if (!fs::is_directory(dir, ec)) return "--record: there is no folder \"" + dir.string() + "\"";
            }
            return {};
        },
    });
}

}  // namespace hf
