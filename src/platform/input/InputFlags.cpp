/*
 * Registers --input and --record as two callbacks: the first binds the options to one shared set
 * of values, the second checks them after parsing and returns an error text, empty when all is
 * well. The check loads the script, passes its seed on as the default seed and makes sure the
 * recording can be written. Other code reads the outcome through InputFlags().
 */
#include "platform/input/InputFlags.h"

#include "platform/app/Application.h"
#include "platform/app/Flags.h"
#include "platform/app/OutputFiles.h"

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
                           "Play the input script FILE (JSON lines: touches, swipes, keys, taps on widgets by name, and taps that wait up "
                           "to \"wait\" seconds for their widget); "
                           "a recording made with --record replays its run exactly")
                ->option_text("FILE");
            app.add_option("--record", values.recordPath,
                           "Write every input event of the run, with the seed and the records the game keeps (in a network match "
                           "what the other side sent, so that --input replays it without a network), to FILE in the --input format "
                           "(not the --input script itself; a FILE that cannot be written is a bad command line, a failed write exit "
                           "status 1)")
                ->option_text("FILE");
        },
        []() -> std::string {
            // Cleared first, so that a repeated check keeps neither the script nor the seed of an
            // earlier one.
            values.script.reset();
            Application::SetDefaultSeed(std::nullopt);
            if (!values.inputPath.empty()) {
                InputScript script;
                std::string error;
                if (!LoadInputScript(values.inputPath, script, error)) return "--input " + error;
                // A recording replays with the seed it was made with, unless --seed says otherwise.
                Application::SetDefaultSeed(script.seed);
                // Reached only when the whole file has parsed: a failed load leaves no script
                // here.
                values.script = std::move(script);
            }
            if (!values.recordPath.empty()) {
                // With an error code, a recording that does not exist yet gives false instead of
                // throwing. The files themselves are compared, so another spelling of the same
                // path is caught too.
                std::error_code ec;
                // The player's script must never be overwritten by the recording of its replay.
                if (!values.inputPath.empty() && std::filesystem::equivalent(values.inputPath, values.recordPath, ec))
                    return "--record: \"" + values.recordPath + "\" is the --input script; recording would overwrite it";
                if (const std::string why = output::CheckWritable(values.recordPath); !why.empty())
                    return "--record: cannot write \"" + values.recordPath + "\": " + why;
            }
            return {};
        },
    });
}

}  // namespace hf
