#pragma once
// The scenes that start the game: the boot scene (build index 0), the main menu "MainMenu" (build
// index 1) and the test loader "TestLoader", which goes straight to an Arcade match in "Arena0".
namespace hf::content::menus {

// The arena behind the main menu (the street court).
inline constexpr int kMenuArena = 1;

void RegisterMenuScenes();
void RegisterMenuContent();  // texts; call after the game's own catalogues are in

}  // namespace hf::content::menus
