#pragma once
// The match controller: one behaviour on the game scene that owns a whole match, from the intro to
// the results: its state, the touch input, the ball in play, the scoring, the modes and the screens.
// Its bodies are split by concern over the files of this folder; the order of calls is readable here:
//
//   Awake, Start ........ MatchSetup.cpp   (preferences, arena, ball template, first phase)
//   Intro, ResetGame .... RoundFlow.cpp    (phases, the in-game display, the timed calls)
//   Update .............. SwipeAndShot.cpp (swipe -> ShootAnim -> Shoot; throw time-out; intro dismissal)
//   ResetBall ........... BallPlacement.cpp
//   ShootEnd ............ Scoring.cpp      (called once per ball by BallScript)
//   SetLevel, LevelTimer  LevelBar.cpp
//   FireMode, ShowBonus . FireAndBonus.cpp
//   Timer, GameOver ..... EndOfGame.cpp    (clock, game over, results, best score)
//   ShootEnd2, AddScore2  VersusScoring.cpp (the second shooter's score, fire and level; messages)
//   Tutorial ............ Tutorial.cpp     (the training match's steps)
//   Tournament, CheckLevel  Tournament.cpp (the chain of levels, its panel and checkpoints)
//   ShowExtra, UseExtra . ExtraOffer.cpp   (the extra ball / extra time offer after a game over)
#include "platform/core/Behaviour.h"
#include "match/MatchRules.h"
#include "match/SecondShooter.h"
#include "match/ThrowPath.h"
#include "state/GameBonus.h"
#include "state/Setting.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class Animation;
class Image;
class Sprite;
class AudioClip;
class BallScript;
class CamFollow;
class FireScript;
class GameButton;
class Label;
class ParticleSystem;
class Slider;
class SoundManager;

struct Texture;
class TrailController;

// How a throw ended, as the ball reported it: Pending while it is still on its way.
enum class ThrowOutcome { Pending, Clean, Bank, Basket, Miss };
// Its name in the report: "pending", "clean", "bank", "basket" or "miss".
const char* OutcomeName(ThrowOutcome outcome);

struct ThrowRecord {
    int number = 0;  // the throw's number in its game
    float power = 0;
    float direction = 0;
    ThrowOutcome outcome = ThrowOutcome::Pending;
};

class GameScript : public BehaviourOf<GameScript> {
public:
    // ---- Scene references (set by the scene builder) -------------------------------------------
    std::vector<Ref<GameObject>> stadiums;
    Ref<GameObject> introMessage, mainContainer, container, tmpBall, camContainer;
    Ref<GameButton> gameButton;
    Ref<FireScript> fire;
    Ref<GameObject> player, helpObject;
    // The second shooter, when a match has one: the versus opponent (which takes precedence) or the
    // rival. Whoever adds one sets the field; the match knows them only as shooters.
    Ref<SecondShooter> opponent;
    Ref<SecondShooter> obstacle;
    Ref<GameObject> containerTarget, ballTarget, ballStart, camTarget, camLocation;
    Ref<GameObject> yildirimAnim, yildirimLight, cameraAnim;
    Ref<GameObject> gamePowerObj, gameOverObj, gamePauseObj, gameMessageObj, tourMessageObj;
    Ref<GameObject> tutorialObj, tutorialInfoObj, tutorialMessageObj, tutorialFinger, tutorialBar;
    Ref<Label> tutorialInfo, tutorialMessage;
    std::shared_ptr<Texture> tutorailCloseButtonIcon;
    Ref<GameObject> pauseBtn;
    Ref<Image> pauseBtnIcon;
    Ref<GameObject> playerBoard, singleBoard, multiBoard;
    Ref<Label> singleTitle, singleLabel, multiTitle, multiLabel, scoreLabel;
    Ref<GameObject> scoreAdd;
    Ref<Slider> levelBar;
    Ref<Animation> levelUp;
    Ref<Sprite> bonusGUI;
    Ref<Animation> bonusGUIAnim;
    Ref<Slider> userMeterSlider;
    Ref<Label> pauseMessage, pauseMode;
    Ref<GameObject> guiBoard;
    Ref<Label> endMode, endScore, endHscore, endScoreLabel, endStatistic;
    Ref<Label> endHscoreTitle;  // "Best", or the aim guide's best; optional
    Ref<Animation> newBestScore;
    Ref<Label> multiMessage;
    std::shared_ptr<AudioClip> shotSound, bonusSound;
    // The crowd's reply to a basket (through PlayBasketCount, louder for a clean one), the horn when
    // the clock runs out or an Arcade game ends, and the cheer of a new best score or a ball
    // catching fire, with the flare of the fire itself.
    std::shared_ptr<AudioClip> basketCountSound, hornSound, cheerSound, fireStartSound;
    Ref<GameObject> extraObj;
    // The tournament panel's parts: its reset button, the three stars (a texture and a clip each),
    // the two star textures and the checkpoint effect.
    Ref<GameObject> btnReset, tourStar1, tourStar2, tourStar3, checkPointAnim;
    std::shared_ptr<const Texture> starDisable, starEnable;
    Ref<GameObject> _trailControllerTemplate;

    // ---- References the controller sets ---------------------------------------------------------
    Ref<SoundManager> soundManager;
    Ref<GameObject> ball;
    Ref<GameObject> panoIcons;
    std::shared_ptr<const Texture> ballTexture, allstarTexture;
    Ref<Image> levelBarIcon, levelBarForeground;
    Ref<ParticleSystem> levelBarFire;
    Ref<TrailController> _trailController;

    // ---- Match state (defaults at construction) -------------------------------------------------
    // Read by the report, the second participant's drivers and the tests; the rest is private below.
    int statTotalShoot = 0, statTotalBasket = 0, statTotalClean = 0, statTotalBonus = 0;
    int statMaxCombo1 = 0, statMaxCombo2 = 0, statMaxCombo1Tmp = 0, statMaxCombo2Tmp = 0;
    int statMaxLevel = 0;
    bool isFlicked = false;
    float shootTime = kMatchRules.nextBallAfter;  // from a throw's start to the next ball (Arcade, Time Attack)
    float shootTimer = 0;                         // game time at which the pending throw began; 0: none
    float ballAngle = 0, ballDistance = 0;
    float difficultySpeed = 1;
    bool bonusMode = true;
    bool gameIntro = true;
    float maxLevelBasket = kMatchRules.energyPerLevel;
    bool tutorialMode = false;
    int tutorialNo = 0, tutorialState = 0;
    float oldDistance = 0;
    float introTimer = 0;
    bool tourEnded = false, tourContinue = false;
    int tourCheckPoint = 0;
    bool isGameOver = false;
    // An offer's reward was granted and play resumed (extraUsed also turns true on a declined
    // tournament offer, so it does not say this).
    bool extraTaken = false;

    bool IsTrailEnabled() const { return isTrailEnabled_; }
    std::int64_t SinglePlayGameId() const { return singlePlayGameId_; }

    // ---- Engine hooks ---------------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

    // ---- Round flow -----------------------------------------------------------------------------
    void Intro(bool state, bool end, bool win);
    void ResetGame();
    void ShowGui(bool state);
    void SetBall();
    void SetInvokes();

    // ---- Swipe and shot -------------------------------------------------------------------------
    Routine ShootAnim(float size, float direction, float blockSecond);
    // The launch a throw of this power and direction would get now, from the hand to the aim point.
    Launch PlannedLaunch(float size, float direction) const;
    // A swipe is being measured: the ball is ready and the finger has moved it some way.
    bool SwipeMeasured() const { return ballReady && speedSize > 0; }
    // The throw the swipe measures so far: its power and direction.
    float MeasuredPower() const { return speedSize; }
    float MeasuredDirection() const { return directionSize; }
    // The aim guide was on when the match woke: it draws the path, and the best scores are its own.
    bool aimGuideOn() const { return aimGuideOn_; }
    // Test access to the throw itself (the release routine's last step).
    void ShootForTest(float size, float direction) { Shoot(size, direction); }

    // ---- Placement ------------------------------------------------------------------------------
    void ResetBall();

    // ---- Scoring --------------------------------------------------------------------------------
    // The outcome of a ball: sec is the base points of a basket, or -1 for a miss. The ball passes
    // the number of its own throw; without one, the throws made so far stand for it.
    void ShootEnd(int sec, bool clean, bool pano);
    void ShootEnd(int sec, bool clean, bool pano, int throwNumber);
    static bool IsMoneyBallThrow(int throwNumber);
    // A store ball whose every All-Stars throw is a money ball.
    static bool IsMoneyBall(int storeBall);
    void AddScore(int point);
    void SetScore();
    void ShowIcon(const std::string& name);
    void Quake(int mode);

    // ---- Level bar ------------------------------------------------------------------------------
    float maxLevelCounter() const;
    void SetLevel(bool addBasket);
    void LevelTimer();
    void ClearLevelCounter();

    // ---- Fire and bonus -------------------------------------------------------------------------
    void FireMode(int mode, bool restart);
    void Fire2Mode(int mode, bool restart);
    // The runs of baskets in the statistics: the player's (`statMaxCombo1`, with `statMaxCombo1Tmp`
    // the current run) and the second participant's, the rival's or the opponent's
    // (`statMaxCombo2`, `statMaxCombo2Tmp`). A miss ends a run.
    void CountRun(bool basket);
    void CountSecondRun(bool basket);
    void ShowBonus();
    void LostBonus();
    void ReadyBonus();
    void HideBonus();

    // ---- End of game ----------------------------------------------------------------------------
    void Timer();
    void NextLevel();
    void GameOver();
    void CupControl();
    void NextControl();
    void GameEnd();

    float SuccessRate() const;

    // ---- Versus scoring: the second shooter's counterparts of the player's scoring ---------------
    void StartMultiGame();
    void ServerMessage(const std::string& message, bool toast);
    void KillMessage();
    void ShootEnd2(int fireMode, bool clean, GameBonus bonus, int point, int score, int level, float levelCounter);
    void AddScore2(int point);
    void SetLevel2(float levelCounter, int level);
    // The second shooter the versus rules work on: the opponent when there is one, else the rival.
    SecondShooter* OtherShooter() const;

    // ---- Pause, view and message ----------------------------------------------------------------
    void Pause(bool state);
    void ViewMode(const std::string& mode);
    void Message(const std::string& message);

    // ---- Tutorial (Tutorial.cpp) -----------------------------------------------------------------
    void Tutorial(int no, int state);
    // The next match is the training: "Tutorial" has not been stored as done. It is played alone,
    // so the scene leaves any second participant out.
    static bool TutorialDue();
    void TutorialShow();
    void TutorialInvoke();

    // ---- Tournament -----------------------------------------------------------------------------
    void Tournament();
    int LevelTarget(int level) const;
    void TourRestart();
    void CheckLevel();
    void StartLevel();
    void TourContinue();
    void BtnNextLevel();
    void BtnReset();
    void BtnMainMenu();
    void PlayScoreAnims();

    // ---- The extra ball / extra time offer ------------------------------------------------------
    void ShowExtra();
    void UseExtra();
    void CloseExtra();
    Routine FillTheBar(Ref<Image> bar, float from, float to, float time);
    // What the rewarded advert reports: true once its reward was granted, false when it failed.
    void ExtraAdvertResult(bool rewarded);
    // Seconds of play the offer gives in the timed modes (Time Attack, Tournament).
    float ExtraSeconds() const;

    // Every throw of this game, in order: its power, direction and outcome.
    const std::vector<ThrowRecord>& throws() const { return throws_; }
    // A thrown ball is in play: thrown and not yet placed again, or launched and not yet reported.
    bool BallInPlay() const;
    // The catalogue indexes this match plays with: the arena it switched on and the ball it throws
    // (-1 before the set-up has chosen them).
    int arenaUsed() const { return arenaUsed_; }
    int ballUsed() const { return ballUsed_; }

private:
    bool aimGuideOn_ = false;
    float FlightSeconds() const;
    void ScoreOutcome(int sec, bool clean, bool pano, int throwNumber);
    void CloseShootEnd();
    void RecordOutcome(int throwNumber, ThrowOutcome outcome);
    void WriteAllStarsCounter();
    void ShowCloseButton();
    void PlaceAtRandomSpot();
    void TutorialTouchBegan();
    bool OtherShooterPresent() const;
    // Set-up.
    void LoadArena();
    void Init();
    void ScreenChanged();
    // Swipe and shot.
    void HandleTouch();
    void ReleaseSwipe();
    void CancelSwipe();
    void ShowKeyboardCharge();
    // Play is on: neither paused nor over (the pop-ups of a basket show only then).
    bool InPlay() const;
    void HidePopUps();
    // Beside the points of a basket: "CLEAN!" or "BANK SHOT!" (nothing for an ordinary basket).
    void ShowShotKind(bool clean, bool bank);
    void Shoot(float size, float direction);
    // Placement.
    void PlaceAt(float angle, float distance);
    void AdaptDifficulty();
    // Fire and bonus helpers.
    GameObject* BonusIcon(GameBonus kind) const;
    int OtherShooterFireMode() const;
    // Helpers over the scene.
    CamFollow* MainCamFollow() const;
    GameObject* MainCamera() const;
    static void PlayClip(const Ref<GameObject>& object, const std::string& clip = {});

    bool isTrailEnabled_ = false;
    bool landscapeOrientation_ = false;  // the stored "Orientation" is 1
    std::int64_t singlePlayGameId_ = 0;
    int arenaUsed_ = -1, ballUsed_ = -1;
    std::vector<ThrowRecord> throws_;
    int ballsInFlight_ = 0;         // launched and not yet reported
    bool gameOverPending_ = false;  // the game ends once the balls in flight have reported
    bool extraOpen_ = false;        // the extra offer is up and its reward may still resume the game

    // Match state that only the controller's own steps read and write.
    float tmpScore1 = 0, tmpScore2 = 0, tmpScoreFactor = 0;  // the score's count-up
    bool newFlick = false, ballReady = false;
    Vec2 screenSize{0, 0};
    float mouseTime = 0;
    Vec2 mousePos{0}, mousePosTmp{0};
    float speedSize = 0, maxSpeedSize = 0, directionSize = 0;
    float difficultyDirection = 1;
    int ballUnit = 5;
    float timeUnit = 60;
    Vec3 oldPos{0};
    float tourDistance = 0;
    Vec3 tourPos{0};
    int quality = 0;
    // What levels 1 to 9 add to the tournament's target; later levels grow from the last three.
    int tourPoints[9] = {10, 40, 80, 100, 130, 180, 220, 250, 300};
    bool extraUsed = false, extraVisible = false;
    std::map<int, float> _tutorialStepToStepStartTime;
};

}  // namespace hf
