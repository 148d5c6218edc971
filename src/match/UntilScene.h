#pragma once
// `--until scene:NAME`: ends the run in the first frame that the scene NAME plays as the active
// scene, each time it is loaded anew (the start's own load included).
#include "platform/core/EngineSystem.h"

#include <cstdint>
#include <string>

namespace hf {

class UntilScene final : public EngineSystem {
public:
    static constexpr std::string_view kPrefix = "scene:";
    explicit UntilScene(std::string scene) : scene_(std::move(scene)) {}
    void PollInput() override;

private:
    std::string scene_;
    std::int64_t loadsSeen_ = 0;
};

}  // namespace hf
