#pragma once
// The main menu's two store pages, built on their (inactive) panels: the ball page with its turning
// display ball in front of the menu's camera, and the arena page with each court's picture.
namespace hf {
class GameObject;
class MainMenuScript;
}  // namespace hf

namespace hf::content::menus {

void BuildBallsPage(GameObject& panel, MainMenuScript& menu);
void BuildStadiumPage(GameObject& panel, MainMenuScript& menu);

}  // namespace hf::content::menus
