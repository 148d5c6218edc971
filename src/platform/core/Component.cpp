/*
 * Gives the state a component should have, which the engine compares with live_.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"

namespace hf {

bool Component::WantsLive() const { return owner_ && !destroyPending_ && owner_->activeInHierarchy(); }

}  // namespace hf
