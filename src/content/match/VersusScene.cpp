/*
 * Assembles the bomb and the level-up banner from objects, materials and particle systems, and
 * wires them to the scripts that run them. Both builders return the script, with the bomb and the
 * explosion switched off and the banner put through its own AnimEnd. The banner's clip moves the
 * sweep bar through the property "sweepValue", which RegisterVersusContent adds, so the bar
 * depends on that registration. Clip paths are made of child names and have to change together
 * with them.
 */
#include "content/match/VersusScene.h"

#include "content/match/HudSprites.h"
#include "content/match/UiKit.h"
#include "content/match/VersusTexts.h"
#include "content/sounds/SoundNames.h"
#include "match/GameScript.h"
#include "menus/LevelUp.h"
#include "menus/SliderAnimationHelper.h"
#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "players/BombScript.h"

namespace hf::content {
namespace {
using namespace ui;
using Clip = std::shared_ptr<AnimationClip>;

PropertyValue V(float x, float y = 0, float z = 0) { return {x, y, z, 0}; }

// The banner's whole show: it pops in, its energy sweep fills, it holds, fades and ends itself.
constexpr float kBannerSeconds = 2.2f;

// An empty path means the object that carries the Animation, here the banner itself. It grows from
// 0.2 to 1.15 in 0.18 s and settles at 1 by 0.32 s, while the sweep fills from 0.2 s to 0.9 s.
Clip BannerClip() {
    auto c = std::make_shared<AnimationClip>("levelup_banner", WrapMode::Once);
    c->Key("", "scale", 0, V(0.2f, 0.2f, 1)).Key("", "scale", 0.18f, V(1.15f, 1.15f, 1)).Key("", "scale", 0.32f, V(1, 1, 1));
    c->Key("Flare", "scale", 0, V(0.6f, 0.6f, 1))
        .Key("Flare", "scale", 0.4f, V(1.08f, 1.15f, 1))
        .Key("Flare", "scale", kBannerSeconds, V(1, 1, 1));
    c->Key("Bg/SweepBar/Sweep", "sweepValue", 0.2f, V(0)).Key("Bg/SweepBar/Sweep", "sweepValue", 0.9f, V(1));
    // The event is named by a string that matches LevelUp::AnimEnd, so a rename has to be made in
    // both places.
    c->Event(kBannerSeconds, "AnimEnd");
    return c;
}
}  // namespace

void RegisterVersusContent() {
    RegisterVersusTexts();
    // The banner's sweep: a clip drives the helper's value, which passes it on to the slider.
    AnimatedProperties::Register({"sweepValue", 1, false,
                                  [](GameObject& o, const PropertyValue& v) {
                                      // An object without the helper ignores the value.
                                      if (auto* h = o.GetComponent<SliderAnimationHelper>()) h->value = v[0];
                                  },
                                  [](GameObject& o, PropertyValue& out) {
                                      auto* h = o.GetComponent<SliderAnimationHelper>();
                                      // False tells the caller that this object has no such value;
                                      // `out` is then left untouched.
                                      if (!h) return false;
                                      out = {h->value, 0, 0, 0};
                                      return true;
                                  }});
}

BombScript& BuildBomb(GameScript& game) {
    GameObject* thrower = GameObject::Create("BombThrower");
    // The script sits on the thrower, which stays active, while the bomb and the explosion below
    // it are switched on and off.
    auto* script = thrower->AddComponent<BombScript>();
    GameObject* bomb = GameObject::Create("Bomb", thrower);
    auto shell = Material::Make(Shading::Lit, "BombShell");
    shell->SetColor({0.08f, 0.08f, 0.1f, 1});
    bomb->AddComponent<MeshRenderer>(meshes::Sphere(0.16f, 20, 10), shell);
    // The fuse is a child of the bomb, so its sparks move, show and hide with it.
    GameObject* fuse = GameObject::Create("Fuse", bomb);
    fuse->transform().SetLocalPosition({0, 0.18f, 0});
    auto spark = Material::Make(Shading::Additive, "BombSpark");
    spark->SetColor("_TintColor", {1, 0.7f, 0.2f, 1});
    auto* sparks = fuse->AddComponent<ParticleSystem>();
    // 80 sparks a second, each living 0.25 s, keep about 20 in the air; changing either number
    // changes how dense the fuse looks.
    sparks->rateOverTime = 80;
    sparks->startLifetime = 0.25f;
    sparks->startSpeed = {0.5f, 1.2f};
    sparks->startSize = {0.03f, 0.07f};
    sparks->coneAngle = 60;
    sparks->startColor = {1, 0.8f, 0.3f, 1};
    // The end colour's alpha is 0, so a spark fades out over its life and does not vanish at full
    // brightness.
    sparks->endColor = {1, 0.3f, 0.05f, 0};
    sparks->material = spark;
    sparks->seed = 131;
    bomb->SetActive(false);

    // The explosion hangs from the thrower and not from the bomb, so it can be shown while the
    // bomb is hidden. At 400 a second and 0.5 s of life it reaches about 200 particles.
    GameObject* explosion = GameObject::Create("Explosion", thrower);
    auto* blast = explosion->AddComponent<ParticleSystem>();
    blast->rateOverTime = 400;
    blast->startLifetime = 0.5f;
    blast->startSpeed = {2, 5};
    blast->startSize = {0.15f, 0.4f};
    blast->coneAngle = 180;
    blast->startColor = {1, 0.65f, 0.15f, 1};
    blast->endColor = {0.3f, 0.05f, 0.02f, 0};
    blast->gravity = {0, 1, 0};
    blast->material = Material::Make(Shading::Additive, "BombBlast");
    blast->material->SetColor("_TintColor", {1, 0.5f, 0.1f, 1});
    blast->seed = 137;
    explosion->SetActive(false);

    script->gameScript = &game;
    script->bomb = bomb;
    script->explosion = explosion;
    script->player1Pos = game.mainContainer;
    return *script;
}

LevelUp& BuildLevelUpBanner(GameObject& hud) {
    // The names given to the children here are the ones BannerClip uses in its paths: "Flare" and
    // "Bg/SweepBar/Sweep".
    GameObject& banner = Node(&hud, "LevelUpBanner", {0, -150});
    auto* levelUp = banner.AddComponent<LevelUp>();
    Image& flare = MakePanel(&banner, "Flare", {0, 0}, {600, 200}, {1, 0.8f, 0.3f, 0.22f});
    Image& bg = MakePanel(&banner, "Bg", {0, 0}, {560, 170}, {0.05f, 0.07f, 0.16f, 0.92f});
    Label& title = MakeLabel(&banner, "Title", {60, 45}, "", 46, {1, 1, 1, 1}, true);
    title.SetKey("Hud.LevelUp");
    Label& caption = MakeLabel(&banner, "Label", {60, -5}, "", 28, {0.9f, 0.92f, 1, 1});
    GameObject& rank = Node(&banner, "Rank", {-190, 10});
    auto* badge = rank.AddComponent<Sprite>();
    badge->atlas = HudSprites();
    badge->size = {150, 60};
    // The sweep belongs to the background, and shows and hides with it.
    GameObject& sweepObject = Node(bg.gameObject(), "SweepBar", {0, -55});
    Slider& sweep = MakeBar(&sweepObject, "Sweep", {0, 0}, {480, 10}, {1, 0.85f, 0.25f, 1});
    // The helper has to be on the "Sweep" object itself, since that is where the clip's path ends
    // and where the property looks for it.
    sweep.gameObject()->AddComponent<SliderAnimationHelper>();
    // This Image is the bar's back made by MakeBar. Its default depth would put it under the
    // banner's background at 8, so the back goes to 9 and the fill to 10.
    sweep.gameObject()->GetComponent<Image>()->depth = 9;
    sweep.foreground->depth = 10;
    flare.depth = 7;
    bg.depth = 8;
    title.depth = caption.depth = badge->depth = 9;
    auto* anim = banner.AddComponent<Animation>();
    anim->AddClip(BannerClip());
    anim->SetDefaultClip("levelup_banner");
    // The clip waits until it is played, so building the banner does not start the show.
    anim->playAutomatically = false;

    levelUp->nlFlare = flare.gameObject();
    levelUp->nlTitle = title.gameObject();
    levelUp->nlLabel = caption.gameObject();
    levelUp->nlBg = bg.gameObject();
    levelUp->nlRank = &rank;
    levelUp->levelAnim = anim;
    levelUp->levelLabel = &caption;
    levelUp->levelRank = badge;
    levelUp->tadaSound = Resources::Load<AudioClip>(sounds::kTada);
    // Runs the clip's closing call once by hand, so that a new banner starts as a finished show
    // leaves it. It comes last, when the fields above are set.
    levelUp->AnimEnd();
    return *levelUp;
}

}  // namespace hf::content
