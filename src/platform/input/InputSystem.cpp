#include "platform/input/InputSystem.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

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
}

InputSystem::~InputSystem() {
    Finish();
    if (window_) RemoveSdlInput();
    if (KeyboardShot::current_ == &shot_) KeyboardShot::current_ = nullptr;
}

void InputSystem::PollInput() {
    if (player_) player_->Step(Time::frameCount(), Time::realtimePrecise());
    Input::BeginFrame(Time::unscaledDeltaTime(), [this](const InputEvent& e) { recorder_.Record(Time::frameCount(), e); });
    shot_.Step(Time::unscaledDeltaTime(), Screen::width(), Screen::height());
}

void InputSystem::Finish() {
    if (finished_) return;
    finished_ = true;
    recorder_.Close(Time::frameCount());
}

}  // namespace hf
