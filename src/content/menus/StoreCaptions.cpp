#include "content/menus/StoreCaptions.h"

#include "menus/BallsPage.h"
#include "menus/StadiumPage.h"
#include "state/Setting.h"

#include <string>

namespace hf::content::menus {

// The balls the match's rules treat apart (the scoring and the placement of the money balls).
const char* BallPerkKey(int ball) {
    if (ball == 16 || ball == 17) return "Store.PerkMoneyBall";  // every All-Stars basket counts double
    if (ball == 18) return "Store.PerkQuickFire";                // fire after two baskets in a row, not three
    if (ball >= 19) return "Store.PerkEnergy";                   // the energy bar fills twice as fast
    return nullptr;
}

void BallPageCaptions::LateUpdate() {
    const int ball = BallsPage::ballselectionNum;
    if (ball == shown_) return;
    shown_ = ball;
    if (counter) counter->SetText(std::to_string(ball + 1) + " / " + std::to_string(Setting::kBallCount));
    if (!perk) return;
    if (const char* key = BallPerkKey(ball)) perk->SetKey(key);
    else {
        perk->SetKey("");
        perk->SetText("");
    }
}

void ArenaPageCaptions::LateUpdate() {
    const int arena = StadiumPage::stadiumSelectionNum;
    if (arena == shown_ || !name) return;
    shown_ = arena;
    name->SetKey("Store.Arena" + std::to_string(arena));
}

}  // namespace hf::content::menus
