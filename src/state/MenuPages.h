#pragma once
// The page the menu shows. Setting::Init returns it to Home; the menus may add their pages here.
namespace hf {

enum class MenuPages { None = 0, Home = 1 };

}  // namespace hf
