/*
 * Gives each release of the Back key at most one meaning in the menu, using a note taken when the
 * key went down.
 */
#include "content/menus/MenuHelpers.h"

#include "menus/AlertBox.h"
#include "menus/MainMenuScript.h"
#include "menus/MessageBox.h"
#include "menus/QuitScreen.h"
#include "platform/input/Input.h"

namespace hf::content::menus {

void MenuBackKey::VisitRefs(RefVisitor& v) { v(menu), v(quit); }

void MenuBackKey::Update() {
    // Noted at the press because the dialog may be gone by the release, which would then open the
    // quit window instead.
    if (Input::GetKeyDown(KeyCode::Back)) alertAtPress_ = AlertBox::IsShowingDialog() || MessageBox::isVisible();
    if (!Input::GetKeyUp(KeyCode::Back)) return;
    if (alertAtPress_) {
        alertAtPress_ = false;
        if (MessageBox::isVisible()) MessageBox::Cancel();
        return;
    }
    if (!menu || !quit) return;
    if (quit->isWindowOpen) {
        quit->QuitNo();
    } else if (menu->mainButtonPanel && !menu->mainButtonPanel->activeSelf()) {
        menu->OnBackButtonClicked();
    } else {
        quit->BtnOpen();
    }
}

}  // namespace hf::content::menus
