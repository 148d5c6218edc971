#pragma once
// The 22 balls of the store: each a picture wrapped round the ball (longitude across, pole to pole
// down), told apart at a glance: the classic orange, colours, stripes, patterns and a few specials
// (ball 15 is the All-Stars money ball). Pictures are painted on first load.
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace hf::content {

inline constexpr int kBallCount = 22;

std::string BallTexturePath(int index);         // "Assets/Balls/ball_<index>"
std::shared_ptr<Texture> PaintBall(int index);  // a new picture (256 x 128)
std::shared_ptr<Mesh> BallMesh();               // shared, the court's ball radius
// A material for a ball: lit, showing ball `index` (loaded through Resources).
std::shared_ptr<Material> BallMaterial(int index);
void RegisterBallTextures();

}  // namespace hf::content
