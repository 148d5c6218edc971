#pragma once
// The match's rule numbers, in one place: the special balls, the streaks and multipliers of a
// basket, the energy bar, the bonuses on the backboard and the timings of a round. The rules read
// them from here and nowhere else, so a designer changes a number once. Each field says what it
// sets; its value is the one the game is designed with.
//
// A basket's points: base points (2 or 3 by difficulty) × the fire multiplier × the bonus factor
// (a bank shot collecting a lit factor) × the energy level (1 to 4), doubled for an All-Stars money
// ball.
#include "state/GameBonus.h"

#include <array>

namespace hf {

struct MatchRules {
    // ---- Special balls (their numbers in the ball store) ----------------------------------------
    int quickFireBall = 18;         // fire comes after quickFireStreak baskets in a row instead of fireStreak
    int doubleEnergyFromBall = 19;  // this ball and every later one fill the energy bar twice as fast
    int moneyBall1 = 16;            // in All-Stars every throw of these two is a money ball,
    int moneyBall2 = 17;            //   and they keep their own look on the money spots
    // The rival shooter's ball follows the quick-fire rule as the player's does, but of the
    // double-energy balls only this one doubles the rival's bar (balls 20 and 21 do not).
    int rivalDoubleEnergyBall = 19;

    // ---- Fire: runs of baskets ------------------------------------------------------------------
    int fireStreak = 3;       // baskets in a row that set the ball on fire; clean ones in a row: super fire
    int quickFireStreak = 2;  // the same with the quick-fire ball

    // ---- Fire multipliers -----------------------------------------------------------------------
    int cleanMultiplier = 2;           // a clean basket, not on fire
    int cleanOnFireMultiplier = 3;     // a clean basket on fire
    int cleanSuperFireMultiplier = 6;  // a clean basket on super fire
    int blazingMultiplier = 10;        // the same at the top energy level with the bar nearly full:
    int blazingBarTenths = 9;          //   more than this many tenths of it
    int basketOnFireMultiplier = 2;    // a basket that touched the rim or the board, on either fire
    int moneyBallMultiplier = 2;       // an All-Stars money ball

    // ---- The energy bar -------------------------------------------------------------------------
    float energyPerLevel = 14;           // bar a level holds at level 1; level n holds n times as much
    int topEnergyLevel = 4;              // levels go from 1 to this
    float cleanEnergy = 2;               // bar a clean basket adds
    float basketEnergy = 1;              // bar any other basket adds
    float doubleEnergyScale = 2;         // what the double-energy balls multiply both by
    float energyDrain = 0.2f;            // bar lost every second
    float tournamentEnergyDrain = 0.4f;  // the same in the Tournament

    // ---- Bonuses on the backboard ---------------------------------------------------------------
    int factorX2 = 2, factorX4 = 4, factorX6 = 6;   // the points factors of FactoryX2, X4 and X6
    float extraTimeSeconds = 5;                     // what ExtraTime adds to the clock
    int extraBalls = 1;                             // what ExtraBall adds to the balls
    float firstBonusMin = 1, firstBonusMax = 5;     // seconds from the round's start to the first bonus
    float nextBonusMin = 6, nextBonusMax = 10;      // from a collected bonus to the next
    float missedBonusMin = 5, missedBonusMax = 25;  // from a bonus that went out unclaimed to the next
    float bonusLitSeconds = 5;                      // how long a bonus stays lit (the tutorial's stays)

    // ---- Timings of a throw ---------------------------------------------------------------------
    float launchAfter = 0.5f;            // from the throw's start (the shooter's motion) to the launch
    float nextBallAfter = 2.5f;          // Arcade and Time Attack: from a throw's start to the next ball
    float nextBallOnFire = 2;            //   the same on fire
    float nextBallOnSuperFire = 1.5f;    //   the same on super fire
    float rackedNextBallAfter = 0.4f;    // All-Stars and Tournament: from the launch to the next ball
    int scoreCountSteps = 10;            // the score counts up to a new total in this many steps,
    float scoreCountStepSeconds = 0.1f;  //   one every this many seconds

    // ---- All-Stars ------------------------------------------------------------------------------
    int allStarsThrows = 25;                                      // the game's throws: five racks
    int allStarsRack = 5;                                         // throws from one spot; the last of each is the money ball
    float allStarsDistance = 5;                                   // the racks' distance from the hoop
    std::array<float, 5> allStarsAngles{270, 225, 180, 135, 90};  // the racks' angles round the hoop, in order

    // ---- Tournament -----------------------------------------------------------------------------
    float tourLevelSeconds = 20;   // the clock of every level
    int tourCheckpointEvery = 3;   // a checkpoint falls on every this many completed levels
    float checkLevelAfter = 1.5f;  // from a level's time running out to its judgement
    int tourTargetGrowth = 40;     // beyond the table of targets, each repeating step grows by this

    // ---- The extra ball / extra time offer after a game over ------------------------------------
    float showExtraAfter = 0.5f;             // from the game over to the offer
    float cupControlAfter = 0.25f;           // from a game over without an offer to the results
    float extraOfferSeconds = 3.1f;          // the offer closes by itself after this long
    float extraBarSeconds = 3;               // its bar runs empty over this long, one step a frame
    float extraWindowInSeconds = 0.75f;      // its window scales in with a bounce over this long
    float extraWindowOutSeconds = 0.25f;     //   and out over this long
    float resultsAfterExtra = 0.5f;          // from the offer's close to the results
    int extraOfferBalls = 1;                 // Arcade: what the reward gives
    float extraOfferTimeAttackSeconds = 10;  // Time Attack: seconds the reward gives
    float extraOfferTourSeconds = 10;        // Tournament: seconds for every started twenty levels:
    int extraOfferTourLevelStep = 20;        //   10 × (1 + level / 20), whole-number division
};

inline constexpr MatchRules kMatchRules{};

// The points factor of a collected bonus: 1 for those that are not factors.
constexpr int BonusFactor(GameBonus bonus) {
    switch (bonus) {
        case GameBonus::FactoryX2: return kMatchRules.factorX2;
        case GameBonus::FactoryX4: return kMatchRules.factorX4;
        case GameBonus::FactoryX6: return kMatchRules.factorX6;
        default: return 1;
    }
}

}  // namespace hf
