#include "content/match/GameScene.h"

#include "ball/BallScript.h"
#include "ball/CamFollow.h"
#include "ball/Effects.h"
#include "content/CourtLayout.h"
#include "content/art/Arena.h"
#include "content/art/Balls.h"
#include "content/art/Hoop.h"
#include "content/art/Paint.h"
#include "content/art/Shooter.h"
#include "content/match/FitPanelToLabel.h"
#include "content/match/FollowCurrentBall.h"
#include "content/match/SpotCamera.h"
#include "content/match/HudSprites.h"
#include "content/match/LeftHandedHud.h"
#include "content/match/MatchClips.h"
#include "content/match/SecondParticipants.h"
#include "content/match/TournamentPanels.h"
#include "content/match/VersusScene.h"
#include "content/match/TutorialArt.h"
#include "content/match/TutorialOverlay.h"
#include "content/match/UiKit.h"
#include "content/menus/SettingsPanel.h"
#include "content/physics/HoopColliders.h"
#include "content/physics/PhysicsLayers.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "content/sounds/SoundNames.h"
#include "match/GameButton.h"
#include "match/AimGuide.h"
#include "match/GameScript.h"
#include "players/VersusDriver.h"
#include "menus/SettingsPage.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Layers.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/FocusScope.h"
#include "services/SoundManager.h"
#include "state/PlayerSettings.h"

namespace hf::content {
namespace {
using namespace ui;

// The rig's numbers, in metres: where the camera looks, where it follows the ball to, and the height
// of the aim point (above the rim, so that a ball launched at it drops through the ring; the
// integrator also lands a ball a little below the ideal parabola).
constexpr Vec3 kCamTargetLocal{0, 1.5f, 3.5f};
constexpr float kCamLocationY = 0.55f;
constexpr Vec3 kCamRest{0.25f, 0.5f, -0.8f};
constexpr float kAimHeight = 3.2f;
// The aim guide: a dot every two physics steps (0.04 s) for the first 0.8 s of flight, about the
// time a throw takes to the rim.
constexpr int kAimDots = 20;
constexpr float kAimDotRadius = 0.035f;
constexpr Vec4 kAimDotTint{0.55f, 0.5f, 0.3f, 0.6f};

// Joins the bones with slashes and no leading one, as the search starts at Player: "Base
// HumanPelvis/Base HumanSpine1/" and so on to the palm. The last two names are the objects
// BuildShooter hangs on the right palm.
std::string HandPath() {
    std::string path;
    for (const char* bone : kHandPath) path += (path.empty() ? "" : "/") + std::string(bone);
    return path + "/BallDummy/BallStart";
}

// Makes a new material on each call, so retinting one effect leaves the others alone.
std::shared_ptr<Material> GlowMaterial(Vec4 tint) {
    auto m = Material::Make(Shading::Additive, "glow");
    m->SetColor("_TintColor", tint);
    return m;
}

// The fire of the fire modes: flames that follow the ball in play, with a warm light.
GameObject& BuildFire(GameScript& game) {
    GameObject* fire = GameObject::Create("Fire");
    // The fire is a root object that copies the ball's position instead of being its child, so it
    // isn't tied to the life of any one ball.
    fire->AddComponent<FollowCurrentBall>()->game = &game;
    auto* ps = fire->AddComponent<ParticleSystem>();
    ps->playOnAwake = true;
    // The system plays from the start but gives off nothing until emission is enabled; the light
    // below is likewise added disabled.
    ps->emissionEnabled = false;
    // With a lifetime of 0.6 seconds this settles at about 54 flames alive at once.
    ps->rateOverTime = 90;
    ps->startLifetime = 0.6f;
    ps->startSpeed = {0.2f, 0.6f};
    ps->startSize = {0.22f, 0.36f};
    ps->endSizeFactor = 0.2f;
    ps->startColor = {1, 0.6f, 0.15f, 1};
    ps->endColor = {1, 0.15f, 0.02f, 0};
    // Positive y, so the flames are drawn upwards.
    ps->gravity = {0, 1.2f, 0};
    ps->coneAngle = 25;
    ps->shapeRadius = 0.1f;
    ps->material = GlowMaterial({0.5f, 0.5f, 0.5f, 0.5f});
    ps->seed = 71;
    auto* light = fire->AddComponent<Light>(LightType::Point, Vec3{1, 0.55f, 0.2f}, 2.5f, 4);
    light->SetEnabled(false);
    fire->AddComponent<FireScript>();
    return *fire;
}

// The ball template: the look of the chosen ball, its body on the player's layer, its behaviour and
// its effects. It hangs in the hand until the match parks it out of view.
GameObject& BuildBallTemplate(GameObject& ballStart, GameScript& game, GameObject& basketTarget) {
    GameObject* ball = GameObject::Create("TmpBall", &ballStart);
    ball->AddComponent<MeshRenderer>(BallMesh(), BallMaterial(0));
    // The layer is looked up by name, so kBallLayer has to be a registered layer when the scene is
    // built.
    AddBallBody(*ball, Layers::NameToLayer(kBallLayer));
    auto* script = ball->AddComponent<BallScript>();
    script->gameScript = &game;
    script->basketTarget = &basketTarget;
    script->potaSound = Resources::Load<AudioClip>(sounds::kRimHit);
    script->fenceSound = Resources::Load<AudioClip>(sounds::kFenceHit);

    GameObject* trail = GameObject::Create("Trail", ball);
    auto* tr = trail->AddComponent<TrailRenderer>();
    tr->time = 0.35f;
    tr->startWidth = 0.2f;
    tr->sharedMaterial = GlowMaterial({0.18f, 0.25f, 0.1f, 0.6f});
    // Off until wanted; Effects gets the pointer below, so it can reach the trail without a
    // search.
    tr->SetEnabled(false);
    auto* effects = ball->AddComponent<Effects>();
    effects->trailRenderer = tr;

    // The basket effects: each ball carries its own and switches them on as it scores.
    auto fx = [&](const char* name, Vec4 tint, int children) {
        // The root stays active and only its bursts are switched off, so showing one of these
        // effects means activating the children.
        GameObject* root = GameObject::Create(name, ball);
        for (int i = 0; i < children; ++i) {
            GameObject* burst = GameObject::Create(std::string(name) + "Burst", root);
            burst->SetActive(false);
            auto* ps = burst->AddComponent<ParticleSystem>();
            ps->rateOverTime = 60;
            ps->startLifetime = 0.7f;
            ps->startSpeed = {1.5f, 3.0f};
            ps->startSize = {0.06f, 0.12f};
            ps->coneAngle = 180;
            ps->startColor = tint;
            // Same colour with no alpha, so a spark fades out without changing hue.
            ps->endColor = {tint.x, tint.y, tint.z, 0};
            ps->gravity = {0, -4, 0};
            ps->material = GlowMaterial(tint * 0.5f);
            // Gives each burst under one root its own random sequence; the first always has 90.
            ps->seed = 90 + static_cast<std::uint64_t>(i);
        }
        return root;
    };
    script->flawlessBasketFX = fx("FlawlessBasketFX", {1, 0.95f, 0.5f, 1}, 1);
    script->basketBaseWaveFX = fx("BasketBaseWaveFX", {0.5f, 0.85f, 1, 1}, 1);
    script->fireBasketFX = fx("FireBasketFX", {1, 0.45f, 0.1f, 1}, 1);
    // No bursts here: this effect carries its particle system on the root itself, so the root is
    // what gets switched off and on.
    GameObject* normal = fx("NormalBasketFX", {1, 1, 1, 1}, 0);
    normal->SetActive(false);
    auto* nps = normal->AddComponent<ParticleSystem>();
    nps->startLifetime = 0.5f;
    nps->startSpeed = {1, 2};
    nps->startSize = {0.05f, 0.09f};
    nps->coneAngle = 180;
    nps->material = GlowMaterial({0.4f, 0.4f, 0.4f, 0.5f});
    nps->rateOverTime = 40;
    script->normalBasketFX = normal;
    // The shadow under the ball in flight: a soft dark disc on the floor.
    GameObject* shadow = GameObject::Create("Shadow", ball);
    auto shadowMaterial = Material::Make(Shading::Transparent, "BallShadow");
    // The picture is painted white, so the black and the overall strength of the shadow come from
    // this colour.
    shadowMaterial->SetColor({0, 0, 0, 0.55f});
    shadowMaterial->SetMainTexture(art::LazyTexture("BallShadow", 64, 64, [](art::Canvas& cv) {
        // Sixteen discs over one another, with radii from 30 down to 6 and alpha from 0.08 up to
        // 0.23. The rim is covered by one disc and the centre by all of them, which gives the soft
        // edge.
        for (int i = 0; i < 16; ++i) cv.Circle(32, 32, 30.0f - i * 1.6f, {1, 1, 1, 0.08f + i * 0.01f});
    }));
    auto* shadowRenderer = shadow->AddComponent<MeshRenderer>(meshes::Plane({0.3f, 0.3f}), shadowMaterial);
    // The disc stands in for a shadow, so it must neither throw one itself nor be darkened by
    // others.
    shadowRenderer->castShadows = false;
    shadowRenderer->receiveShadows = false;
    shadow->AddComponent<BallShadow>();
    GameObject* magnet = GameObject::Create("Magnetic", ball);
    // An empty object, inactive until it is switched on through `magneticObj`.
    magnet->SetActive(false);
    script->magneticObj = magnet;
    return *ball;
}

void BuildHud(GameScript& game, GameButton& buttons) {
    GameObject* hud = GameObject::Create("Hud");
    GameObject& gui = Node(hud, "GuiBoard");
    game.guiBoard = &gui;
    buttons.gameGuiObj = &gui;

    // The boards across the top.
    GameObject& playerBoard = Node(&gui, "PlayerBoard", {-470, 300});
    MakePanel(&playerBoard, "Back", {0, 0}, {280, 86}, {0.04f, 0.06f, 0.12f, 0.72f});
    Keyed(MakeLabel(&playerBoard, "ScoreTitle", {0, 24}, "", 20, {0.75f, 0.8f, 0.9f, 1}, true), "Hud.Score").depth = 1;
    Label& score = MakeLabel(&playerBoard, "ScoreLabel", {0, -12}, "00000", 46, {1, 1, 1, 1}, true);
    score.depth = 1;
    AnchorToEdge(playerBoard, AnchorSide::TopLeft);
    game.playerBoard = &playerBoard;
    game.scoreLabel = &score;

    GameObject& single = Node(&gui, "SingleBoard", {470, 300});
    MakePanel(&single, "Back", {0, 0}, {240, 86}, {0.04f, 0.06f, 0.12f, 0.72f});
    game.singleTitle = &Keyed(MakeLabel(&single, "SingleTitle", {0, 24}, "", 20, {0.75f, 0.8f, 0.9f, 1}, true), "BALL LEFT");
    game.singleLabel = &MakeLabel(&single, "SingleLabel", {0, -12}, "05", 46, {1, 1, 1, 1}, true);
    game.singleTitle->depth = game.singleLabel->depth = 1;
    AnchorToEdge(single, AnchorSide::TopRight);
    game.singleBoard = &single;

    // As wide as its longest caption ("QUEDAN/CANASTAS"), short of the balls board.
    GameObject& multi = Node(&gui, "MultiBoard", {210, 300});
    MakePanel(&multi, "Back", {0, 0}, {250, 86}, {0.04f, 0.06f, 0.12f, 0.72f});
    game.multiTitle = &Keyed(MakeLabel(&multi, "MultiTitle", {0, 24}, "", 20, {0.75f, 0.8f, 0.9f, 1}, true), "LEFT/BASKET");
    game.multiLabel = &MakeLabel(&multi, "MultiLabel", {0, -12}, "", 40, {1, 1, 1, 1}, true);
    game.multiTitle->depth = game.multiLabel->depth = 1;
    AnchorToEdge(multi, AnchorSide::TopRight);  // beside the balls board, which it keeps clear of
    game.multiBoard = &multi;
    multi.SetActive(false);

    // The level bar with its icon, foreground and fire.
    Slider& bar = MakeBar(&playerBoard, "LevelBar", {0, -62}, {260, 16}, {1, 0, 0, 1});
    game.levelBar = &bar;
    bar.foreground->gameObject()->SetName("Foreground");
    auto& icon = MakePanel(bar.gameObject(), "Icon", {-142, 0}, {22, 22}, {1, 0, 0, 1});
    icon.depth = 2;
    GameObject* barFire = GameObject::Create("Fire", bar.gameObject());
    auto* barPs = barFire->AddComponent<ParticleSystem>();
    barPs->playOnAwake = false;
    barPs->material = GlowMaterial({0.19f, 0.047f, 0.015f, 1});
    // Below the points of a basket, so that the energy badge above them never covers it.
    GameObject& levelUp = Node(&gui, "LevelUp", {0, 20});
    Label& levelUpText = Keyed(MakeLabel(&levelUp, "Text", {0, 0}, "", 54, {1, 1, 1, 1}, true), "Hud.LevelUp");
    levelUpText.depth = 5;
    levelUpText.gameObject()->SetActive(false);
    auto* levelUpAnim = levelUp.AddComponent<Animation>();
    clips::AddPopClip(*levelUpAnim, 0.6f, true, "Text");
    game.levelUp = levelUpAnim;

    // The points of a basket and the board icon pop up in the middle.
    GameObject& scoreAdd = Node(&gui, "ScoreAdd", {0, 90});
    MakeLabel(&scoreAdd, "Label", {0, 0}, "+0", 64, {1, 0.85f, 0.2f, 1}, true).depth = 5;
    // What the shot was, to the right of its points: its left edge clears the widest points a
    // basket can make (+1440: 3 x 10 on fire x 6 for a bonus x 4 for the energy x 2 for a money ball).
    Label& kind = MakeLabel(&scoreAdd, "Kind", {150, -4}, "", 30, {0.55f, 0.95f, 1, 1}, true);
    kind.pivot = {0, 0.5f};
    kind.align = TextAlign::Left;
    kind.depth = 5;
    kind.gameObject()->SetActive(false);
    clips::AddPopClip(*scoreAdd.AddComponent<Animation>(), 0.4f, true);
    scoreAdd.SetActive(false);
    game.scoreAdd = &scoreAdd;

    GameObject& bonusIcon = Node(&gui, "BonusIcon", {0, 200});
    auto* sprite = bonusIcon.AddComponent<Sprite>();
    sprite->atlas = HudSprites();
    sprite->depth = 6;
    auto* bonusAnim = bonusIcon.AddComponent<Animation>();
    clips::AddPopClip(*bonusAnim, 0.8f, true);
    bonusIcon.SetActive(false);
    game.bonusGUI = sprite;
    game.bonusGUIAnim = bonusAnim;

    // The power meter at the left edge.
    // Far enough from the edge that its caption ("KRAFT", "FUERZA") stays on the screen.
    GameObject& power = Node(&gui, "GamePower", {-590, -40});
    Slider& meter = MakeBar(&power, "UserMeter", {0, 0}, {26, 300}, {1, 0.72f, 0.1f, 1}, true);
    Keyed(MakeLabel(&power, "Title", {0, -175}, "", 16, {0.85f, 0.88f, 0.95f, 1}, true), "Hud.Power");
    AnchorToEdge(power, AnchorSide::Left);
    game.gamePowerObj = &power;
    game.userMeterSlider = &meter;

    // The pause button in the top corner.
    // Below the balls board's corner.
    GameObject& pauseBtn = Node(&gui, "PauseBtn", {600, 200});
    // Its face is a picture, so that the tutorial can swap it for the close button's.
    Button& pb = MakeButton(&pauseBtn, "Button", {0, 0}, {64, 64}, "", &buttons, "BtnPause", {1, 1, 1, 1});
    pb.gameObject()->GetComponent<Image>()->texture = tutorial::PauseIconTexture();
    // The camera view switches during play (not while paused), so it sits with the pause button.
    Keyed(MakeButton(&pauseBtn, "View", {0, -76}, {64, 56}, "", &buttons, "BtnView", {0.1f, 0.12f, 0.2f, 0.85f}), "Hud.View")
        .gameObject()
        ->GetComponentInChildren<Label>()
        ->fontSize = 16;
    AnchorToEdge(pauseBtn, AnchorSide::TopRight);
    game.pauseBtn = &pauseBtn;
    game.pauseBtnIcon = pb.gameObject()->GetComponent<Image>();
    if (PlayerSettings::Current().leftHanded) MirrorForLeftHand(gui);

    // The intro's call to tap, on a panel as wide as its line (the German one is half as long again).
    GameObject& intro = Node(hud, "IntroMessage", {0, -250});
    Image& introBack = MakePanel(&intro, "Back", {0, 0}, {560, 70}, {0, 0, 0, 0.55f});
    Label& introLine = Keyed(MakeLabel(&intro, "Label", {0, 0}, "", 34, {1, 1, 1, 1}, true), "Tap the screen to continue");
    introLine.depth = 1;
    auto* fitIntro = intro.AddComponent<FitPanelToLabel>();
    fitIntro->back = &introBack;
    fitIntro->label = &introLine;
    fitIntro->padding = {48, 30};
    fitIntro->least = {560, 70};
    intro.SetActive(false);
    game.introMessage = &intro;

    // The versus driver's message line, under the boards, on a dark plate that follows its text:
    // it crosses the white backboard.
    Label& multiMessage = MakeLabel(hud, "MultiMessage", {0, 165}, "", 34, {1, 0.9f, 0.4f, 1}, true);
    multiMessage.depth = 6;
    Image& messagePlate = MakePanel(multiMessage.gameObject(), "Back", {0, 0}, {0, 0}, {0.02f, 0.03f, 0.08f, 0.6f});
    messagePlate.depth = 5;
    auto* fitPlate = multiMessage.gameObject()->AddComponent<FitPanelToLabel>();
    fitPlate->back = &messagePlate;
    fitPlate->label = &multiMessage;
    fitPlate->padding = {32, 8};
    fitPlate->least = {0, 0};
    multiMessage.gameObject()->SetActive(false);
    game.multiMessage = &multiMessage;

    // The message panel.
    GameObject& message = Node(hud, "GameMessage", {0, 60});
    MakePanel(&message, "Back", {0, 0}, {640, 120}, {0.04f, 0.06f, 0.12f, 0.9f});
    MakeLabel(&message, "Label", {0, 0}, "", 30).depth = 1;
    MakeButton(&message, "Close", {290, 40}, {44, 44}, "X", &buttons, "BtnMessageClose").depth = 2;
    message.SetActive(false);
    game.gameMessageObj = &message;

    // The pause panel.
    GameObject& pause = Node(hud, "GamePause");
    MakePanel(&pause, "Dim", {0, 0}, {4000, 2000}, {0, 0, 0, 0.55f});
    MakePanel(&pause, "Back", {0, 0}, {520, 500}, {0.05f, 0.07f, 0.14f, 0.95f}).depth = 1;
    Keyed(MakeLabel(&pause, "Title", {0, 205}, "", 44, {1, 1, 1, 1}, true), "Match.Paused").depth = 2;
    game.pauseMode = &MakeLabel(&pause, "PauseMode", {0, 155}, "", 30, {1, 0.73f, 0, 1}, true);
    game.pauseMessage = &MakeLabel(&pause, "PauseMessage", {0, 70}, "", 28);
    game.pauseMode->depth = game.pauseMessage->depth = 2;
    Button& resume = Keyed(MakeButton(&pause, "Resume", {0, -40}, {300, 60}, "", &buttons, "BtnResume"), "Match.Resume");
    resume.depth = 3;
    // Keys and the gamepad reach the panel; the Back key resumes through the match's own handler.
    pause.AddComponent<FocusScope>()->firstFocus = &resume;
    Keyed(MakeButton(&pause, "Restart", {-95, -115}, {180, 56}, "", &buttons, "BtnRestart", {0.2f, 0.55f, 0.3f, 0.95f}), "Match.Restart")
        .depth = 3;
    Keyed(MakeButton(&pause, "Menu", {95, -115}, {180, 56}, "", &buttons, "BtnMenu", {0.6f, 0.25f, 0.2f, 0.95f}), "Match.Menu").depth = 3;
    // The settings over the pause panel, which they hide while they are open.
    SettingsPage& settings = menus::BuildSettingsPanel(*hud, 40);
    settings.underneath = &pause;
    Keyed(MakeButton(&pause, "Settings", {0, -180}, {310, 50}, "", &settings, "OnSettingsOpen", {0.12f, 0.14f, 0.22f, 0.95f}),
          "Menu.Settings")
        .depth = 3;
    pause.SetActive(false);
    game.gamePauseObj = &pause;
    buttons.gamePauseObj = &pause;

    // The results.
    GameObject& over = Node(hud, "GameOver");
    MakePanel(&over, "Back", {0, 0}, {560, 560}, {0.05f, 0.07f, 0.14f, 0.94f});
    game.endMode = &MakeLabel(&over, "EndMode", {0, 235}, "", 40, {1, 0.73f, 0, 1}, true);
    game.endScoreLabel = &Keyed(MakeLabel(&over, "EndScoreLabel", {0, 180}, "", 28, {0.8f, 0.85f, 0.95f, 1}), "Your Score");
    game.endScore = &MakeLabel(&over, "EndScore", {0, 125}, "0", 72, {1, 1, 1, 1}, true);
    game.endHscoreTitle = &Keyed(MakeLabel(&over, "BestTitle", {-90, 60}, "", 26, {0.8f, 0.85f, 0.95f, 1}), "Match.Best");
    game.endHscore = &MakeLabel(&over, "EndHscore", {30, 60}, "0", 30, {1, 1, 1, 1}, true);
    game.endStatistic = &MakeLabel(&over, "EndStatistic", {0, -50}, "", 27);
    // A versus match that ended without the other side says why, in the best score's row (which a
    // versus match does not show).
    Label& endReason = MakeLabel(&over, VersusDriver::kEndReasonName, {0, 60}, "", 26, {1, 0.9f, 0.4f, 1}, true);
    endReason.depth = 1;
    endReason.gameObject()->SetActive(false);
    for (Label* l : {game.endMode.Get(), game.endScoreLabel.Get(), game.endScore.Get(), game.endHscore.Get(), game.endStatistic.Get()})
        l->depth = 1;
    GameObject& best = Node(&over, "NewBestScore", {185, 130});
    Label& bestText = Keyed(MakeLabel(&best, "Text", {0, 0}, "", 28, {1, 1, 1, 1}, true), "Match.NewBest");
    bestText.depth = 2;
    bestText.gameObject()->SetActive(false);
    clips::AddPulseClip(*best.AddComponent<Animation>(), "Text");
    game.newBestScore = best.GetComponent<Animation>();
    Button& again = Keyed(MakeButton(&over, "Restart", {-120, -225}, {200, 64}, "", &buttons, "BtnRestart", {0.2f, 0.55f, 0.3f, 0.95f}),
                          "Match.Restart");
    again.depth = 2;
    over.AddComponent<FocusScope>()->firstFocus = &again;
    Keyed(MakeButton(&over, "Menu", {120, -225}, {200, 64}, "", &buttons, "BtnMenu", {0.6f, 0.25f, 0.2f, 0.95f}), "Match.Menu").depth = 2;
    over.SetActive(false);
    game.gameOverObj = &over;
    buttons.gameOverObj = &over;

    BuildTutorialOverlay(game, *hud);
    BuildTournamentPanel(*hud, game);
    BuildExtraOffer(*hud, game);
}

void BuildMatchScene() {
    // The sound service lives across scenes; a match started directly makes it here.
    sounds::CreateSoundManagerIfMissing();
    GameObject* secondParticipant = BeginSecondParticipant();

    GameObject* controller = GameObject::Create("GameScript");
    auto* game = controller->AddComponent<GameScript>();
    GameObject* buttonsObj = GameObject::Create("ButtonScript");
    auto* buttons = buttonsObj->AddComponent<GameButton>();
    buttons->gameScript = game;
    game->gameButton = buttons;

    // The arenas, all inactive: the match switches on the chosen one.
    GameObject* stadiums = GameObject::Create("Stadiums");
    for (int i = 0; i < kArenaCount; ++i) {
        GameObject& arena = BuildArena(i, *stadiums);
        AddArenaColliders(arena);
        arena.SetActive(false);
        game->stadiums.push_back(&arena);
    }
    GameObject& hoop = BuildHoop(*GameObject::Create("Court"));
    AddHoopColliders(hoop);
    GameObject* basketTarget = hoop.FindChild("BasketTarget");

    GameObject* containerTarget = GameObject::Create("ContainerTarget");
    containerTarget->transform().SetPosition(court::kContainerTarget);
    game->containerTarget = containerTarget;

    // The shooter's rig: the spot, the figure's parent, the aim point, the camera rig.
    GameObject* main = GameObject::Create("MainContainer");
    main->transform().SetPosition(court::kContainerTarget + Vec3(0, 0, -5));
    GameObject* container = GameObject::Create("Container", main);
    GameObject* camTarget = GameObject::Create("CamTarget", container);
    camTarget->transform().SetLocalPosition(kCamTargetLocal);
    GameObject* camLocation = GameObject::Create("CamLocation", container);
    camLocation->transform().SetLocalPosition({0, kCamLocationY, kCamTargetLocal.z - 2});
    GameObject* ballTarget = GameObject::Create("BallTarget", main);
    ballTarget->transform().SetLocalPosition({0, kAimHeight - court::kContainerTarget.y, 5});
    GameObject* camContainer = GameObject::Create("CamContainer", container);
    GameObject* cameraAnim = GameObject::Create("CameraAnim", camContainer);
    clips::AddShakeClips(*cameraAnim->AddComponent<Animation>());
    // The camera's rest point: a little above and behind the rig, so that it looks over the
    // shooter's head at the hoop.
    GameObject* camStart = GameObject::Create("CamStart", cameraAnim);
    camStart->transform().SetLocalPosition(kCamRest);

    // The lightning of a fire basket, over the hoop.
    GameObject* yildirim = GameObject::Create("Yildirim", camTarget);
    yildirim->SetActive(false);
    GameObject* flash = GameObject::Create("YildirimLight");
    flash->transform().SetPosition(court::kRimCentre + Vec3(0, 1.2f, 0));
    GameObject* bolt = GameObject::Create("Flash", flash);
    bolt->AddComponent<Light>(LightType::Point, Vec3{0.7f, 0.8f, 1}, 6, 12);
    bolt->SetActive(false);
    clips::AddFlashClip(*flash->AddComponent<Animation>(), "Flash");
    game->mainContainer = main;
    game->container = container;
    game->camTarget = camTarget;
    game->camLocation = camLocation;
    game->ballTarget = ballTarget;
    game->camContainer = camContainer;
    game->cameraAnim = cameraAnim;
    game->yildirimAnim = yildirim;
    game->yildirimLight = flash;
    auto* spotCamera = container->AddComponent<SpotCamera>();
    spotCamera->game = game;
    spotCamera->camStart = camStart;

    // The figure, posed for the intro; the match puts it under the container when play starts.
    GameObject* playerRoot = GameObject::Create("PlayerRoot");
    GameObject& player = BuildShooter(*playerRoot);
    clips::AddShooterClips(*player.AddComponent<Animation>());
    game->player = &player;
    GameObject* ballStart = player.FindChild(HandPath());
    game->ballStart = ballStart;
    GameObject& tmpBall = BuildBallTemplate(*ballStart, *game, *basketTarget);
    game->tmpBall = &tmpBall;
    game->fire = BuildFire(*game).GetComponent<FireScript>();

    // The main camera, with its intro and end shots and its follow behaviour.
    GameObject* cam = GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 50;
    cam->AddComponent<AudioListener>();
    clips::AddCameraClips(*cam->AddComponent<Animation>());
    auto* follow = cam->AddComponent<CamFollow>();
    follow->location = camLocation;
    follow->target = camTarget;
    follow->start = camStart;
    follow->back = camTarget;
    follow->player = player.FindChild("Base HumanPelvis");
    cam->transform().SetPosition({-4.5f, 2.0f, -6.5f});
    cam->transform().LookAt({-0.35f, 1.1f, -1.6f});

    // The swipe's trail, copied by the match when play starts.
    GameObject* trailTemplate = GameObject::Create("TrailControllerTemplate");
    GameObject* trailObject = GameObject::Create("SwipeTrail", trailTemplate);
    auto* swipe = trailObject->AddComponent<TrailRenderer>();
    swipe->time = 0.25f;
    swipe->startWidth = 0.12f;
    swipe->startColor = {0.6f, 0.85f, 1, 1};
    swipe->sharedMaterial = GlowMaterial({0.5f, 0.5f, 0.5f, 0.5f});
    auto* trail = trailTemplate->AddComponent<TrailController>();
    trail->_trailObject = trailObject;
    trail->_cam = camera;
    game->_trailControllerTemplate = trailTemplate;

    // The aim guide's dots, hidden until a swipe is measured with the guide on.
    GameObject* guideRoot = GameObject::Create("AimGuide");
    auto* guide = guideRoot->AddComponent<AimGuide>();
    guide->game = game;
    const auto dotMesh = meshes::Sphere(kAimDotRadius, 10, 6);
    const auto dotMaterial = GlowMaterial(kAimDotTint);
    for (int i = 0; i < kAimDots; ++i) {
        GameObject* dot = GameObject::Create("Dot" + std::to_string(i), guideRoot);
        auto* r = dot->AddComponent<MeshRenderer>(dotMesh, dotMaterial);
        r->castShadows = false;
        r->receiveShadows = false;
        dot->SetActive(false);
        guide->dots.emplace_back(dot);
    }

    game->shotSound = Resources::Load<AudioClip>(sounds::kShot);
    game->bonusSound = Resources::Load<AudioClip>(sounds::kBonus);
    game->basketCountSound = Resources::Load<AudioClip>(sounds::kCheer);
    game->hornSound = Resources::Load<AudioClip>(sounds::kHorn);
    game->cheerSound = Resources::Load<AudioClip>(sounds::kCheer);
    game->fireStartSound = Resources::Load<AudioClip>(sounds::kFireStart);
    BuildHud(*game, *buttons);
    FinishSecondParticipant(secondParticipant, *game);
}
}  // namespace

void RegisterMatchContent() {
    clips::RegisterRendererProperty();
    RegisterVersusContent();
    RegisterTournamentTexts();
}

void RegisterMatchScenes() {
    // Both names share one builder, so either load gives the same scene. Registering only stores
    // the function; nothing is built until a load.
    SceneManager::Register("GameScene", 2, BuildMatchScene);
    SceneManager::Register("Arena0", 3, BuildMatchScene);
}

}  // namespace hf::content
