#pragma once
// Two small behaviours of the main menu's content: the Back key's meaning in the menu, and the
// buttons of pages that are not built yet, which say so in a message box.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "menus/MainMenuScript.h"
#include "menus/QuitScreen.h"

#include <string>

namespace hf::content::menus {

// Back closes the quit window when it is open, leaves a page for the main buttons, and on the main
// buttons opens the quit window. A press that closes an alert is the alert's own.
class MenuBackKey : public BehaviourOf<MenuBackKey> {
public:
    Ref<MainMenuScript> menu;
    Ref<QuitScreen> quit;
    void Update() override;
    void VisitRefs(RefVisitor& v) override;

private:
    bool alertAtPress_ = false;
};

}  // namespace hf::content::menus
