/*
 * Derives the finish's path from the texture's and copies only the smoothness from the finish.
 */
#include "ball/BallLook.h"

#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"

namespace hf {

// A texture at "balls/a" has its finish at "balls/a/finish".
std::string BallFinishPath(std::string_view texturePath) { return std::string(texturePath) + "/finish"; }

void DressBall(Material& material, const std::string& texturePath) {
    material.SetMainTexture(Resources::Load<Texture>(texturePath));
    const std::string finishPath = BallFinishPath(texturePath);
    const auto finish = Resources::Has(finishPath) ? Resources::Load<Material>(finishPath) : nullptr;
    material.smoothness = finish ? finish->smoothness : Material().smoothness;
}

}  // namespace hf
