#pragma once
// The pictures of the training match's hints and buttons, painted by the program.
#include "platform/render/Texture.h"

#include <memory>

namespace hf::content::tutorial {

std::shared_ptr<Texture> FingerTexture();     // a hand with its index finger up; the tip at the top centre
std::shared_ptr<Texture> TouchRingTexture();  // the ring where the finger presses
std::shared_ptr<Texture> ArrowLeftTexture();  // a pointer to the power bar's mark
std::shared_ptr<Texture> CloseIconTexture();  // the close button the pause button becomes
std::shared_ptr<Texture> PauseIconTexture();  // the pause button itself
// The swipe's way as a dotted line with an arrowhead, from the bottom left corner region to the
// point (dx, dy) of a picture of that size; dx 0 is straight up.
std::shared_ptr<Texture> SwipePathTexture(int width, int height, float fromX, float fromY, float toX, float toY);

}  // namespace hf::content::tutorial
