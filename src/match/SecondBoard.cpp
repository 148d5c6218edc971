/*
 * Copies the second shooter's counters to its board afresh on every LateUpdate, so the shooter
 * need not announce a change. Without a match or a board object it does nothing, and while the
 * board is hidden its labels and bar are left as they were.
 */
#include "match/SecondBoard.h"

#include "match/GameScript.h"
#include "match/MatchScene.h"

#include <algorithm>

namespace hf {

void SecondBoard::VisitRefs(RefVisitor& v) {
    v(game);
    v(board);
    v(scoreLabel);
    v(levelLabel);
    v(fireLabel);
    v(levelBar);
}

void SecondBoard::LateUpdate() {
    GameScript* g = game.Get();
    GameObject* b = board.Get();
    if (!g || !b) return;
    const SecondShooter* other = g->OtherShooter();
    const bool show = other && g->playerBoard && g->playerBoard->activeSelf();
    if (b->activeSelf() != show) b->SetActive(show);
    if (!show) return;
    if (scoreLabel) scoreLabel->SetText(FormatScore(other->score));
    // An opponent that has not reported yet has level 0: it plays at the first level.
    const int level = std::max(other->level, 1);
    if (levelLabel) levelLabel->SetText(Localization::Get("Versus.Level") + " " + std::to_string(level));
    if (fireLabel)
        fireLabel->SetText(other->fireMode == 2   ? Localization::Get("Versus.SuperFire")
                           : other->fireMode == 1 ? Localization::Get("Versus.Fire")
                                                  : std::string());
    // The full bar grows with the level: with maxLevelBasket 5, a counter of 4 at level 2 gives 4
    // / 10 = 0.4.
    if (levelBar) levelBar->SetValue(std::clamp(other->levelCounter / (g->maxLevelBasket * static_cast<float>(level)), 0.0f, 1.0f));
}

}  // namespace hf
