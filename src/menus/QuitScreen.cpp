/*
 * Plays the opening and closing clips on its own object and ends the application on a yes, with
 * its handlers offered by name through the operation table.
 */
#include "menus/QuitScreen.h"

#include "platform/anim/Animation.h"
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"

namespace hf {

const OperationTable& QuitScreen::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("BtnOpen", &QuitScreen::BtnOpen)
                                            .Add("BtnClose", &QuitScreen::BtnClose)
                                            .Add("QuitYes", &QuitScreen::QuitYes)
                                            .Add("QuitNo", &QuitScreen::QuitNo);
    return table;
}

void QuitScreen::BtnOpen() {
    // The flag changes at once, before the clip has played, and also when the object has no
    // Animation.
    isWindowOpen = true;
    if (auto* anim = gameObject()->GetComponent<Animation>()) anim->Play("popup_open");
}

void QuitScreen::BtnClose() {
    isWindowOpen = false;
    if (auto* anim = gameObject()->GetComponent<Animation>()) anim->Play("popup_close");
}

// The window asks "Quit the game?": yes means leave.
void QuitScreen::QuitYes() { Application::Quit(); }

void QuitScreen::QuitNo() { BtnClose(); }

}  // namespace hf
