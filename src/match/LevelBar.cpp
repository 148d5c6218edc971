// The energy bar: baskets fill it, it drains every second, a full bar raises the energy level (up to
// 4) and an empty one lowers it (down to 1). The level multiplies the points of every basket.
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"
#include "platform/core/Log.h"
#include "match/GameScript.h"
#include "match/MatchRules.h"

#include "match/MatchScene.h"
#include "state/Security.h"

namespace hf {
namespace {
struct LevelLook {
    Vec4 color;
    Vec4 fireTint;
};
// Colour of the bar's icon and foreground and the tint of its fire, by energy level 1 to 4.
constexpr LevelLook kLooks[4] = {
    {{1, 0, 0, 1}, {0.19f, 0.047f, 0.015f, 1}},
    {{1, 235 / 255.0f, 4 / 255.0f, 1}, {0.19f, 0.1f, 0.015f, 1}},
    {{0, 1, 0, 1}, {0.067f, 0.125f, 0, 1}},
    {{0, 0, 1, 1}, {0, 0.062f, 0.254f, 1}},
};
}  // namespace

float GameScript::maxLevelCounter() const { return maxLevelBasket * static_cast<float>(Security::getLevel()); }

void GameScript::SetLevel(bool addBasket) {
    if (addBasket) {
        if (Security::getLevel() < kMatchRules.topEnergyLevel) {
            if (Setting::levelCounter >= maxLevelCounter()) {
                Setting::levelCounter -= maxLevelCounter();
                Security::addLevel(1);
                statMaxLevel = std::max(statMaxLevel, Security::getLevel());
                if (levelUp && InPlay()) levelUp->Play();
                if (Security::getLevel() >= 2) ShowIcon("BoostX" + std::to_string(Security::getLevel()));
            }
        } else if (Setting::levelCounter > maxLevelCounter()) {
            Setting::levelCounter = maxLevelCounter();
        }
    }
    const int level = Security::getLevel();
    if (level >= 1 && level <= 4) {
        const LevelLook& look = kLooks[level - 1];
        if (levelBarIcon) levelBarIcon->color = AsColor(look.color);
        if (levelBarForeground) levelBarForeground->color = AsColor(look.color);
        if (quality >= 2 && levelBarFire) SetParticleTint(*levelBarFire, look.fireTint);
    }
    levelBar->SetValue(Setting::levelCounter / maxLevelCounter());
    if (quality >= 2 && levelBarFire) {
        const float value = levelBar->value();
        if (value >= 0.5f) {
            levelBarFire->rateOverTime = value * 200 - 100;
            levelBarFire->Play();
        } else {
            levelBarFire->Stop();
        }
    }
}

void GameScript::LevelTimer() {
    if (Setting::levelCounter > 0) {
        Setting::levelCounter -= Setting::currentMode == GameModes::Tournament ? kMatchRules.tournamentEnergyDrain
                                                                               : kMatchRules.energyDrain;
    } else if (Security::getLevel() < 2) {
        Security::setLevel(1);
        Setting::levelCounter = 0;
    } else {
        Security::addLevel(-1);
        Setting::levelCounter = maxLevelCounter();
    }
    SetLevel(false);
}

void GameScript::ClearLevelCounter() {
    Setting::levelCounter = 0;
    SetLevel(false);
}

}  // namespace hf
