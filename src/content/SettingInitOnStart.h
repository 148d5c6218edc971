#pragma once
// Stands in for the boot scene's start-up until the menus exist: the game's settings are read (and
// the run counted) on the scene's first frame, as the main menu will do.
#include "platform/core/Behaviour.h"

namespace hf::content {

class SettingInitOnStart : public BehaviourOf<SettingInitOnStart> {
public:
    void Start() override;
};

}  // namespace hf::content
