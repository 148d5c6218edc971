/*
 * Keeps lights in the registry between OnEnable and OnDisable, and owns the one Environment, built
 * on first use.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderRegistry.h"

namespace hf {

void Light::OnEnable() { Registry<Light>::Add(this, registered_); }

void Light::OnDisable() { Registry<Light>::Remove(this, registered_); }

Environment& Environment::Current() {
    static Environment e;
    return e;
}

}  // namespace hf
