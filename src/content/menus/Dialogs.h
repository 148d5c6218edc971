#pragma once
// The dialogs' objects: the message box, the alert box and the quit window, with their clips.
namespace hf {
class GameObject;
class QuitScreen;
}  // namespace hf

namespace hf::content::menus {

// The persistent services every scene that starts the game makes when they are missing: the
// advert manager, the message box and the alert box.
void CreateServicesIfMissing();
void BuildMessageBox();
void BuildAlertBox();
// The quit window under `parent`, closed; "Yes" quits and "No" closes it.
QuitScreen& BuildQuitWindow(GameObject* parent);

}  // namespace hf::content::menus
