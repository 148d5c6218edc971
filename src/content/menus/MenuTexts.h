#pragma once
// The texts of the menus and dialogs, added to each language's catalogue.
namespace hf::content::menus {

void RegisterMenuTexts();

}  // namespace hf::content::menus
