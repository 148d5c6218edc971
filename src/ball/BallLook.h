#pragma once
// A ball's look: its texture, and its finish (how its surface takes the light: some balls are
// polished). The content makes both for each ball of the catalogue, the finish as a material kept
// beside the texture. Every ball shown (the one in play, the rival's, the store's display ball)
// is dressed through here, so that a ball looks the same wherever the player sees it.
#include <string>
#include <string_view>

namespace hf {

class Material;

// Where the content keeps the finish of the ball whose texture is at `texturePath`.
std::string BallFinishPath(std::string_view texturePath);

// Gives `material` the texture at `texturePath` and that ball's finish; a ball without a finish of
// its own gets the plain one, so that a material shared by a page's display ball never keeps the
// shine of the ball shown before.
void DressBall(Material& material, const std::string& texturePath);

}  // namespace hf
