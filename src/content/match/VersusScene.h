#pragma once
// The scene content of a versus game beside the match: the bomb with its explosion, and the level-up
// banner with its clip, rank badges and fanfare.
namespace hf {
class BombScript;
class GameObject;
class GameScript;
class LevelUp;
}

namespace hf::content {

BombScript& BuildBomb(GameScript& game);
LevelUp& BuildLevelUpBanner(GameObject& hud);
// The texts and the animated property the versus content needs, once per run.
void RegisterVersusContent();

}  // namespace hf::content
