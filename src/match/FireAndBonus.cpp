// Fire modes (a run of baskets sets the ball alight and multiplies the points) and the bonuses that
// light up on the backboard for a bank shot to collect.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"
#include "match/MatchRules.h"

#include "ball/EffectPalette.h"
#include "ball/Effects.h"
#include "match/MatchScene.h"
#include "services/SoundManager.h"

namespace hf {
namespace {
// HideBonus walks this list to switch the icons off, so a kind missing here would keep its icon
// visible.
constexpr GameBonus kAllBonuses[] = {GameBonus::ExtraTime, GameBonus::ExtraBall, GameBonus::FactoryX2, GameBonus::FactoryX4,
                                     GameBonus::FactoryX6};
}

// Switches the player's own fire: 0 is none, 1 doubles and 2 triples, going by the icons shown. A
// call with the mode already in force returns at once, so sounds and icons do not repeat. The
// restart flag mutes the ignition sounds and the FireX2 icon, while FireX3 shows either way.
void GameScript::FireMode(int mode, bool restart) {
    if (mode == Setting::fireMode) return;
    // The ball catching fire (not a fire handed back after the other shooter's) brings the crowd up.
    if (mode > 0 && Setting::fireMode == 0 && !restart && soundManager)
        soundManager->PlayOneShot(fireStartSound, 1), soundManager->PlayOneShot(cheerSound, 0.8f);
    // The colour is set on every change, so a flame at mode 1 does not keep the super fire colour
    // from an earlier mode 2.
    if (fire) fire->FireColor(mode == 2 ? EffectPalette::Current().superFire : EffectPalette::Current().fire);
    switch (mode) {
        case 2:
            if (fire) fire->startLife = 1, fire->Emission(true);
            if (soundManager) soundManager->PlayFireSound(), soundManager->PlayMusic(1);
            shootTime = kMatchRules.nextBallOnSuperFire;
            ShowIcon("FireX3");
            break;
        case 1:
            if (fire) fire->startLife = 0.6f, fire->Emission(true);
            if (soundManager) soundManager->PlayFireSound(), soundManager->PlayMusic(0.7f);
            shootTime = kMatchRules.nextBallOnFire;
            if (!restart) ShowIcon("FireX2");
            break;
        case 0:
            if (fire) fire->Emission(false);
            if (soundManager) soundManager->StopFireSound(), soundManager->PlayMusic(0.4f);
            shootTime = kMatchRules.nextBallAfter;
            break;
        default: break;
    }
    // Stored last because the ignition test above needs the old mode: going from 0 to 1 plays the
    // sounds, going from 1 to 2 does not.
    Setting::fireMode = mode;
}

SecondShooter* GameScript::OtherShooter() const {
    if (SecondShooter* o = opponent.Get()) return o;
    return obstacle.Get();
}
// Without a second shooter the answer is 0, the same as a shooter who is not on fire.
int GameScript::OtherShooterFireMode() const {
    const SecondShooter* other = OtherShooter();
    return other ? other->fireMode : 0;
}
bool GameScript::OtherShooterPresent() const { return OtherShooter() != nullptr; }

// Unlike FireMode, this leaves the music, the flame colour, shootTime and Setting::fireMode alone.
// The mode is kept on the shooter itself.
void GameScript::Fire2Mode(int mode, bool /*restart*/) {
    // The other shooter on the court shares the fire effect; without one there is nothing to switch.
    if (!OtherShooterPresent() || OtherShooterFireMode() == mode) return;
    if (mode == 2 || mode == 1) {
        if (fire) fire->startLife = mode == 2 ? 1.0f : 0.6f, fire->Emission(true);
        if (soundManager) soundManager->PlayFireSound();
    } else if (mode == 0) {
        if (fire) fire->Emission(false);
        if (soundManager) soundManager->StopFireSound();
    }
    OtherShooter()->fireMode = mode;
}

// Icons are found by name under panoIcons, so the child names must match BonusName. The result may
// be null, which PlayClip accepts.
GameObject* GameScript::BonusIcon(GameBonus kind) const { return panoIcons ? panoIcons->FindChild(BonusName(kind)) : nullptr; }

// Lights a random bonus and keeps the cycle going: ShowBonus queues LostBonus, and LostBonus
// queues the next ShowBonus. In multiMode nothing is drawn or queued here; only the clip of the
// bonus already in Setting::currentBonus plays.
void GameScript::ShowBonus() {
    if (Setting::multiMode) {
        if (Setting::currentBonus != GameBonus::None && !Setting::gameEnded) PlayClip(BonusIcon(Setting::currentBonus), "bonus_start");
        return;
    }
    // Retires a bonus that is still lit, so its icon plays the lost clip before currentBonus is
    // overwritten.
    LostBonus();
    GameBonus kind = GameBonus::None;
    switch (Random::Game().Range(1, 5)) {
        case 1:
            // The timed modes get seconds, the others a ball.
            kind = Setting::currentMode == GameModes::Tournament || Setting::currentMode == GameModes::TimeAttack ? GameBonus::ExtraTime
                                                                                                                  : GameBonus::ExtraBall;
            break;
        case 2: kind = GameBonus::FactoryX2; break;
        case 3: kind = GameBonus::FactoryX4; break;
        default: kind = GameBonus::FactoryX6; break;
    }
    Setting::currentBonus = kind;
    if (GameObject* icon = BonusIcon(kind)) {
        if (tutorialMode) {
            // HideBonus disables the renderer, so the tutorial turns it back on explicitly.
            if (auto* r = icon->GetComponent<MeshRenderer>()) r->SetEnabled(true);
            PlayClip(icon, "bonus_boing");
        } else {
            PlayClip(icon, "bonus_start");
        }
    }
    if (!tutorialMode) {
        // A LostBonus left over from an earlier bonus would otherwise cut this one short. In the
        // tutorial none is queued, so the bonus does not expire.
        CancelInvoke("LostBonus");
        Invoke("LostBonus", kMatchRules.bonusLitSeconds);
    }
}

// With no bonus lit or the game ended it returns before queuing anything, which also stops the
// cycle.
void GameScript::LostBonus() {
    if (Setting::currentBonus == GameBonus::None || Setting::gameEnded) return;
    // The clip must be played before currentBonus is cleared, since the icon is looked up from it.
    PlayClip(BonusIcon(Setting::currentBonus), "bonus_lost");
    Setting::currentBonus = GameBonus::None;
    if (!Setting::multiMode && !tutorialMode) {
        CancelInvoke("ShowBonus");
        Invoke("ShowBonus", Random::Game().Range(kMatchRules.missedBonusMin, kMatchRules.missedBonusMax));
    }
}

void GameScript::ReadyBonus() {
    if (Setting::currentBonus != GameBonus::None && !Setting::gameEnded) PlayClip(BonusIcon(Setting::currentBonus), "bonus_ready");
}

// The state is cleared even after the game has ended, but the icons are then left as they are. A
// LostBonus still pending finds None and does nothing, so it queues no further bonus.
void GameScript::HideBonus() {
    Setting::currentBonus = GameBonus::None;
    if (Setting::gameEnded) return;
    for (GameBonus kind : kAllBonuses)
        if (GameObject* icon = BonusIcon(kind))
            if (auto* r = icon->GetComponent<MeshRenderer>()) r->SetEnabled(false);
}

}  // namespace hf
