#pragma once
// Feeds Input once a frame, first thing: a script's due lines, the window's events (through an SDL
// event watch, installed only when there is a window), then the queue and the recorder. Headless
// runs use the same path with no window.
#include "platform/core/EngineSystem.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/ScriptPlayer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hf {

class InputSystem final : public EngineSystem {
public:
    struct Settings {
        std::optional<InputScript> script;  // --input
        std::string recordPath;             // --record
        bool window = false;                // listen to SDL's events
    };
    explicit InputSystem(Settings settings);
    ~InputSystem() override;

    void PollInput() override;
    // Writes the end line of a recording (called when the run ends).
    void Finish();

    // The input system of the run, while there is one (what GameRecords reaches).
    static InputSystem* Current() { return current_; }
    // Keeps the game's record in the recording, at this frame; the script's records due by this
    // frame under `tag` that were not taken yet (GameRecords.h).
    void KeepRecord(std::string_view tag, std::string_view data);
    std::vector<std::string> TakeDueRecords(std::string_view tag);

    // Every event applied so far (synthetic ones too) and a digest of them with their frames: two
    // runs that saw the same input at the same frames have the same digest.
    std::int64_t eventCount() const { return events_; }
    std::uint64_t digest() const;

private:
    static inline InputSystem* current_ = nullptr;
    std::unique_ptr<ScriptPlayer> player_;
    std::vector<GameRecord> records_;  // the script's, in frame order
    std::vector<bool> recordTaken_;
    InputRecorder recorder_;
    std::string recordPath_;
    bool window_ = false;
    bool finished_ = false;
    bool replaysFrameTimes_ = false;
    std::int64_t events_ = 0;
    // What each applied event is told to: made once rather than every frame.
    std::function<void(const InputEvent&)> onApplied_;
    // The digest is over each event's text as a recording writes it, which costs more than the rest
    // of a frame's input: events wait here, with their frames, until the digest is read (or enough
    // of them have piled up).
    void FoldIntoDigest() const;
    mutable std::vector<std::pair<std::int64_t, InputEvent>> undigested_;
    mutable std::uint64_t digest_ = 14695981039346656037ull;
};

// The SDL side (SdlInput.cpp): turns window events into InputEvents.
void InstallSdlInput();
void RemoveSdlInput();

}  // namespace hf
