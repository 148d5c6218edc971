/*
 * Rewrites the store captions only when the selected item differs from the one last shown; shown_
 * starts at -1, so item 0 is written too.
 */
#include "content/menus/StoreCaptions.h"

#include "match/MatchRules.h"
#include "menus/BallsPage.h"
#include "menus/StadiumPage.h"
#include "state/Setting.h"

#include <string>

namespace hf::content::menus {

const char* BallPerkKey(int ball) {
    const MatchRules& r = kMatchRules;
    // Tested first, so a ball listed here keeps this line even when its number also reaches the
    // energy threshold.
    if (ball == r.moneyBall1 || ball == r.moneyBall2) return "Store.PerkMoneyBall";
    if (ball == r.quickFireBall) return "Store.PerkQuickFire";
    if (ball >= r.doubleEnergyFromBall) return "Store.PerkEnergy";
    return nullptr;
}

void BallPageCaptions::LateUpdate() {
    const int ball = BallsPage::ballselectionNum;
    if (ball == shown_) return;
    shown_ = ball;
    if (counter) counter->SetText(std::to_string(ball + 1) + " / " + std::to_string(Setting::kBallCount));
    if (!perk) return;
    const char* key = BallPerkKey(ball);
    perk->SetKey(key ? key : "");
    if (!key) perk->SetText("");
}

void ArenaPageCaptions::LateUpdate() {
    const int arena = StadiumPage::stadiumSelectionNum;
    // Without a label shown_ stays as it was, so the name is still written once a label is set.
    if (arena == shown_ || !name) return;
    shown_ = arena;
    name->SetKey("Store.Arena" + std::to_string(arena));
}

}  // namespace hf::content::menus
