/*
 * Runs input as one pass a frame: PollInput has the script player queue its due events, then
 * Input::BeginFrame applies the queue and tells onApplied_ of the applied events, which go to the
 * recorder, the event count and the digest's backlog. Script, window and recorder share the frame
 * number from Time::frameCount(), and recordings and digests are keyed by it. The script's game
 * records take a separate path: they are held here until the game asks for them by tag.
 */
#include "platform/input/InputSystem.h"

#include "platform/app/Application.h"
#include "platform/app/OutputFiles.h"
#include "platform/app/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"

#include <fmt/format.h>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace hf {

InputSystem::InputSystem(Settings settings)
    : window_(settings.window), onApplied_([this](const InputEvent& e) {
          recorder_.Record(Time::frameCount(), e);
          ++events_;
          undigested_.emplace_back(Time::frameCount(), e);
      }) {
    Input::Reset();
    if (settings.script && !window_) {
        // A recording of a windowed run: replay its screen and its frame times, so the run repeats.
        if (settings.script->screen)
            Screen::SetSize(static_cast<int>(settings.script->screen->x), static_cast<int>(settings.script->screen->y));
        if (!settings.script->frameTimes.empty()) {
            // The callback outlives this constructor and the script is moved from below, so it
            // holds its own shared copy. A frame must match exactly: with times for frames 5 and
            // 7, asking for 6 finds the entry for 7 and returns nullopt.
            auto times = std::make_shared<std::vector<std::pair<std::int64_t, double>>>(settings.script->frameTimes);
            Application::SetFrameTimeSource([times](std::int64_t frame) -> std::optional<double> {
                auto it = std::lower_bound(times->begin(), times->end(), frame, [](const auto& e, std::int64_t f) { return e.first < f; });
                if (it == times->end() || it->first != frame) return std::nullopt;
                return it->second;
            });
            replaysFrameTimes_ = true;
        }
    }
    if (settings.script) {
        // Taken out before the script moves into the player; the other way round, records_ would
        // end up empty.
        records_ = std::move(settings.script->records);
        recordTaken_.assign(records_.size(), false);
        player_ = std::make_unique<ScriptPlayer>(std::move(*settings.script));
    }
    if (!settings.recordPath.empty()) {
        std::string error;
        if (!recorder_.Open(settings.recordPath, Application::seed(), Screen::width(), Screen::height(), error))
            output::Failed("--record: " + error);
        recordPath_ = settings.recordPath;
    }
    if (window_) InstallSdlInput();
    current_ = this;
    Application::AddReportWriter("input", [this](nlohmann::json& report) {
        report["input"] = {{"events", events_}, {"digest", fmt::format("{:016x}", digest())}};
    });
}

InputSystem::~InputSystem() {
    if (current_ == this) current_ = nullptr;
    // The writer captures this, so it must be gone before the members are.
    Application::RemoveReportWriter("input");
    if (replaysFrameTimes_) Application::SetFrameTimeSource({});
    Finish();
    if (window_) RemoveSdlInput();
}

void InputSystem::PollInput() {
    if (window_) recorder_.RecordFrameTime(Time::frameCount(), Application::lastFrameSeconds());
    if (player_) player_->Step(Time::frameCount(), Time::realtimePrecise());
    Input::BeginFrame(Time::unscaledDeltaTime(), onApplied_);
    // The window's focus, from the window system or a script, is the application's pause: a match
    // pauses when the player switches away.
    if (Input::focusChanged() && Engine::Exists()) Engine::Current().SendApplicationPause(!Input::hasFocus());
    constexpr std::size_t kMostUndigested = 4096;
    if (undigested_.size() >= kMostUndigested) FoldIntoDigest();
}

std::uint64_t InputSystem::digest() const {
    FoldIntoDigest();
    return digest_;
}

void InputSystem::FoldIntoDigest() const {
    // FNV-1a over each event as a recording would write it: what the game saw, and when.
    for (const auto& [frame, e] : undigested_)
        for (char c : FormatEventLine(frame, e)) digest_ = (digest_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    undigested_.clear();
}

void InputSystem::KeepRecord(std::string_view tag, std::string_view data) { recorder_.RecordGameRecord(Time::frameCount(), tag, data); }

std::vector<std::string> InputSystem::TakeDueRecords(std::string_view tag) {
    std::vector<std::string> due;
    // Frame order lets the scan stop at the first later record: with records at 3, 5 and 9, frame
    // 6 looks at two. Overdue ones still count, and the taken flags hand each out once.
    for (std::size_t i = 0; i < records_.size() && records_[i].frame <= Time::frameCount(); ++i) {
        if (recordTaken_[i] || records_[i].tag != tag) continue;
        recordTaken_[i] = true;
        due.push_back(records_[i].data);
    }
    return due;
}

void InputSystem::Finish() {
    // Both the end of the run and the destructor may call this; only the first call closes the
    // recording.
    if (finished_) return;
    finished_ = true;
    if (!recorder_.Close(Time::frameCount())) output::Failed("--record: cannot write \"" + recordPath_ + "\" (is the disk full?)");
}

}  // namespace hf
