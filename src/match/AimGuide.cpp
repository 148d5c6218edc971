/*
 * Shows the planned throw as a row of dots, recomputed in LateUpdate from the swipe's current
 * power and direction, and hides them when there is no game, no guide or no measured swipe.
 */
#include "match/AimGuide.h"

#include "match/GameScript.h"
#include "match/ThrowPath.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace hf {

void AimGuide::VisitRefs(RefVisitor& v) {
    v(game);
    for (auto& d : dots) v(d);
}

void AimGuide::Hide() {
    // Skips dots already off, since this runs on each idle frame.
    for (auto& d : dots)
        if (d && d->activeSelf()) d->SetActive(false);
}

void AimGuide::LateUpdate() {
    GameScript* g = game.Get();
    if (!g || !g->aimGuideOn() || !g->SwipeMeasured()) {
        Hide();
        return;
    }
    const Launch launch = g->PlannedLaunch(g->MeasuredPower(), g->MeasuredDirection());
    const auto path = FlightPath(launch, Physics::gravity(), Time::fixedDeltaTime(), static_cast<int>(dots.size()) * kStepsPerDot);
    for (std::size_t i = 0; i < dots.size(); ++i) {
        GameObject* d = dots[i].Get();
        if (!d) continue;
        // With two steps per dot, dot 0 takes path[1] and dot 1 path[3], so the first dot stands
        // clear of the hand.
        const Vec3 p = path[(i + 1) * kStepsPerDot - 1];
        d->transform().SetPosition(p);
        d->SetActive(true);
    }
}

}  // namespace hf
