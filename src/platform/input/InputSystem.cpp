#include "platform/input/InputSystem.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace hf {

InputSystem::InputSystem(Settings settings) : window_(settings.window) {
    Input::Reset();
    if (settings.script) player_ = std::make_unique<ScriptPlayer>(std::move(*settings.script));
    if (!settings.recordPath.empty()) {
        std::string error;
        if (!recorder_.Open(settings.recordPath, Application::seed(), Screen::width(), Screen::height(), error))
            Log::Error("--record: {}", error);
    }
    if (window_) InstallSdlInput();
    KeyboardShot::current_ = &shot_;
    Application::AddReportWriter("input", [this](nlohmann::json& report) {
        report["input"] = {{"events", events_}, {"digest", fmt::format("{:016x}", digest_)}};
    });
}

InputSystem::~InputSystem() {
    Application::RemoveReportWriter("input");
    Finish();
    if (window_) RemoveSdlInput();
    if (KeyboardShot::current_ == &shot_) KeyboardShot::current_ = nullptr;
}

void InputSystem::PollInput() {
    if (player_) player_->Step(Time::frameCount(), Time::realtimePrecise());
    Input::BeginFrame(Time::unscaledDeltaTime(), [this](const InputEvent& e) {
        recorder_.Record(Time::frameCount(), e);
        ++events_;
        // FNV-1a over the event as a recording would write it: what the game saw, and when.
        for (char c : FormatEventLine(Time::frameCount(), e)) digest_ = (digest_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    });
    shot_.Step(Time::unscaledDeltaTime(), Screen::width(), Screen::height());
}

void InputSystem::Finish() {
    if (finished_) return;
    finished_ = true;
    recorder_.Close(Time::frameCount());
}

}  // namespace hf
