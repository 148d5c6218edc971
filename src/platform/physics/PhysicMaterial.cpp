/*
 * Merges two surfaces' values into one, using whichever of their rules ranks higher.
 */
#include "platform/physics/PhysicMaterial.h"

#include <algorithm>

namespace hf {

float CombineMaterialValue(float a, PhysicMaterialCombine ruleA, float b, PhysicMaterialCombine ruleB) {
    // Average against Maximum picks Maximum, so 0.2 and 0.9 give 0.9, not 0.55.
    switch (std::max(ruleA, ruleB)) {
        case PhysicMaterialCombine::Average: return 0.5f * (a + b);
        case PhysicMaterialCombine::Minimum: return std::min(a, b);
        case PhysicMaterialCombine::Multiply: return a * b;
        case PhysicMaterialCombine::Maximum: return std::max(a, b);
    }
    return 0.5f * (a + b);
}

}  // namespace hf
