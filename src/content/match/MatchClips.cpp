/*
 * Builds the match's animations in code as keyed clips, and adds them to the Animation components
 * that callers pass in. Shooter clips go from a Pose through KeyPose, which writes it as bone
 * tracks on paths from Bone; camera, icon and widget clips key their tracks directly. The shooter,
 * camera, shake and bonus icon clips are built once and shared by every component that receives
 * them, while the others are made anew on each call. The bonus icon clips key "renderer", a
 * property that RegisterRendererProperty supplies.
 */
#include "content/match/MatchClips.h"

#include "content/CourtLayout.h"
#include "content/art/Shooter.h"
#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <string>

namespace hf::content::clips {
namespace {
using Clip = std::shared_ptr<AnimationClip>;

// Pads a value to the four numbers of a key, so a one-number track such as "alpha" or "active"
// reads only x.
PropertyValue V(float x, float y = 0, float z = 0, float w = 0) { return {x, y, z, w}; }
PropertyValue V(Vec3 v) { return {v.x, v.y, v.z, 0}; }

// The path from the figure to a bone of the spine and arms.
std::string Bone(const char* name) {
    // The path grows bone by bone and is returned at the match, so "Base HumanSpine1" gives "Base
    // HumanPelvis/Base HumanSpine1". An arm bone matches none of these and goes on with the whole
    // chain down to the ribcage as its parent path.
    static const char* chain[] = {"Base HumanPelvis", "Base HumanSpine1", "Base HumanSpine2", "Base HumanSpine3", "Base HumanRibcage"};
    std::string path;
    for (const char* b : chain) {
        path += path.empty() ? "" : "/";
        path += b;
        if (std::string(b) == name) return path;
    }
    const std::string n = name;
    // "Base HumanRibcage" contains "HumanR" too, but it has already returned from the loop, so
    // here the test tells only right from left. The name must be spelled exactly: whatever is
    // neither a collarbone nor an upper arm gets the forearm's path.
    const bool right = n.find("HumanR") != std::string::npos;
    path += right ? "/Base HumanRCollarbone" : "/Base HumanLCollarbone";
    if (n.ends_with("Collarbone")) return path;
    path += right ? "/Base HumanRUpperarm" : "/Base HumanLUpperarm";
    if (n.ends_with("Upperarm")) return path;
    path += right ? "/Base HumanRForearm" : "/Base HumanLForearm";
    return path;
}

// One pose of the figure: the angles of its arms and the height of its hips.
struct Pose {
    // The defaults are the pose of holding the ball, with the arms mirrored by the sign of z. A
    // clip that sets only some fields keeps these for the rest.
    Vec3 rUpper{-40, 0, -20}, rFore{-85, 0, 0};
    Vec3 lUpper{-40, 0, 20}, lFore{-85, 0, 0};
    float hips = 1.02f;
    Vec3 spine{0, 0, 0};
};

// Writes all six tracks for each pose, even where nothing changes, so every clip built from poses
// drives the same bones and a bone does not keep an angle from the clip before. The pelvis is
// keyed with x and z at 0: only its height moves.
void KeyPose(AnimationClip& c, float t, const Pose& p) {
    c.Key(Bone("Base HumanRUpperarm"), "rotation", t, V(p.rUpper), Interpolation::Smooth);
    c.Key(Bone("Base HumanRForearm"), "rotation", t, V(p.rFore), Interpolation::Smooth);
    c.Key(Bone("Base HumanLUpperarm"), "rotation", t, V(p.lUpper), Interpolation::Smooth);
    c.Key(Bone("Base HumanLForearm"), "rotation", t, V(p.lFore), Interpolation::Smooth);
    c.Key("Base HumanPelvis", "position", t, V(0, p.hips, 0), Interpolation::Smooth);
    c.Key(Bone("Base HumanSpine1"), "rotation", t, V(p.spine), Interpolation::Smooth);
}

Clip Make(const char* name, WrapMode wrap) { return std::make_shared<AnimationClip>(name, wrap); }

Clip BallIdle() {
    // Holding the ball in front of the chest, breathing.
    auto c = Make("ball_idle", WrapMode::Loop);
    // Pose a is left at the defaults and keyed at both 0 and 2 seconds, so the loop closes without
    // a jump. Between them the hips sink by 0.015 and the upper arms turn by 3 degrees.
    Pose a, b;
    b.hips = 1.005f;
    b.rUpper = {-43, 0, -20};
    b.lUpper = {-43, 0, 20};
    KeyPose(*c, 0, a);
    KeyPose(*c, 1, b);
    KeyPose(*c, 2, a);
    return c;
}

Clip Throw(const char* name) {
    // A jump shot: dip, rise with the ball above the head, release at the top half a second in,
    // follow through and land.
    auto c = Make(name, WrapMode::Once);
    // The set pose keeps the defaults, which is also the first pose of "ball_idle", so a throw
    // started from there begins without a visible snap.
    Pose set, dip, rise, release, follow, land;
    dip.hips = 0.9f;
    dip.rUpper = {-70, 0, -15};
    dip.lUpper = {-70, 0, 15};
    dip.rFore = {-95, 0, 0};
    dip.lFore = {-95, 0, 0};
    rise.hips = 1.2f;
    rise.rUpper = {-150, 0, -8};
    rise.lUpper = {-140, 0, 12};
    rise.rFore = {-70, 0, 0};
    rise.lFore = {-75, 0, 0};
    release.hips = 1.36f;
    release.rUpper = {-172, 0, -6};
    release.lUpper = {-150, 0, 20};
    release.rFore = {-15, 0, 0};
    release.lFore = {-40, 0, 0};
    // Copied after release is filled in, so the left arm stays where it was at the release while
    // the right arm follows through and the hips come down from 1.36 to 1.25.
    follow = release;
    follow.hips = 1.25f;
    follow.rFore = {-5, 0, 0};
    follow.rUpper = {-160, 0, -6};
    land.hips = 1.0f;
    land.rUpper = {-60, 0, -15};
    land.lUpper = {-45, 0, 15};
    land.rFore = {-70, 0, 0};
    land.lFore = {-60, 0, 0};
    KeyPose(*c, 0, set);
    KeyPose(*c, 0.2f, dip);
    KeyPose(*c, 0.38f, rise);
    KeyPose(*c, 0.5f, release);
    KeyPose(*c, 0.65f, follow);
    KeyPose(*c, 0.95f, land);
    return c;
}

Clip PoseIdle() {
    auto c = Make("pose_idle", WrapMode::Loop);
    // Unlike the ball clips, this one has to set the forearms as well, since the default bends
    // them by 85 degrees to hold a ball.
    Pose a;
    a.rUpper = {4, 0, -8};
    a.lUpper = {4, 0, 8};
    a.rFore = {-12, 0, 0};
    a.lFore = {-12, 0, 0};
    Pose b = a;
    b.hips = 1.01f;
    b.spine = {2, 3, 0};
    KeyPose(*c, 0, a);
    KeyPose(*c, 1.5f, b);
    KeyPose(*c, 3, a);
    return c;
}

Clip PoseWin() {
    auto c = Make("pose_win", WrapMode::Once);
    // The forearms are not set, so they start at the default bend and straighten as the arms go
    // up.
    Pose rest;
    rest.rUpper = {4, 0, -8};
    rest.lUpper = {4, 0, 8};
    Pose up;
    up.rUpper = {-175, 0, -28};
    up.lUpper = {-175, 0, 28};
    up.rFore = {-5, 0, 0};
    up.lFore = {-5, 0, 0};
    // Only the hips differ from the pose with raised arms, 1.3 against 1.02, so alternating the
    // two gives two hops that peak at 0.55 and 1.1 seconds. The last key leaves the arms up.
    Pose jump = up;
    jump.hips = 1.3f;
    KeyPose(*c, 0, rest);
    KeyPose(*c, 0.3f, up);
    KeyPose(*c, 0.55f, jump);
    KeyPose(*c, 0.8f, up);
    KeyPose(*c, 1.1f, jump);
    KeyPose(*c, 1.4f, up);
    return c;
}

Clip VersusStance() {
    // The second shooter waiting beside the hoop: the ball on the hip, weight shifting.
    auto c = Make("multi_vs_2", WrapMode::Loop);
    Pose a;
    a.rUpper = {-25, 0, -30};
    a.rFore = {-95, 0, 0};
    a.lUpper = {2, 0, 10};
    a.lFore = {-10, 0, 0};
    // The copy keeps the arms still; only the hips and the spine shift, and the first pose returns
    // at 2.4 seconds to close the loop.
    Pose b = a;
    b.hips = 1.0f;
    b.spine = {0, -6, 2};
    KeyPose(*c, 0, a);
    KeyPose(*c, 1.2f, b);
    KeyPose(*c, 2.4f, a);
    return c;
}

Clip PoseDribble() {
    // The right hand pumps the ball down at the floor; the left arm guards.
    auto c = Make("pose_dribble", WrapMode::Loop);
    Pose up, down;
    up.hips = 0.97f;
    up.spine = {12, 0, 0};
    up.rUpper = {-35, 0, -18};
    up.rFore = {-75, 0, 0};
    up.lUpper = {-30, 0, 35};
    up.lFore = {-50, 0, 0};
    // Copying keeps the forward lean and the guarding arm fixed, so only the right arm and a
    // slight dip of the hips move. One cycle lasts half a second, which makes two pumps a second.
    down = up;
    down.hips = 0.95f;
    down.rUpper = {-15, 0, -18};
    down.rFore = {-30, 0, 0};
    KeyPose(*c, 0, up);
    KeyPose(*c, 0.25f, down);
    KeyPose(*c, 0.5f, up);
    return c;
}

// A camera move: positions in world space, each key turned to look at `look`.
void CameraKey(AnimationClip& c, float t, Vec3 position, Vec3 look) {
    c.Key("", "position", t, V(position), Interpolation::Smooth);
    // The turn is stored as Euler angles at the keys, so the camera points exactly at the target
    // only there. Keys set far apart on the circle would let the aim drift between them.
    c.Key("", "rotation", t, V(EulerFromQuat(LookRotation(look - position, Up()))), Interpolation::Smooth);
}
}  // namespace

void AddShooterClips(Animation& player) {
    // The second shooters copy the figure, so their throw ("ball_shoot") and stance come with it.
    static const Clip idle = BallIdle(), shot = Throw("ball_allstars"), poseIdle = PoseIdle(), win = PoseWin(), dribble = PoseDribble(),
                      otherShot = Throw("ball_shoot"), stance = VersusStance();
    for (const Clip& c : {idle, shot, poseIdle, win, dribble, otherShot, stance}) player.AddClip(c);
    // The default clip is only named here; with automatic play off, the caller has to start it.
    player.SetDefaultClip("ball_idle");
    player.playAutomatically = false;
}

void AddCameraClips(Animation& camera) {
    // The figure dribbles in front of the hoop before a game and poses there after it; the camera
    // circles it slowly. Euler angles of neighbouring keys stay close, so the turn is smooth.
    static const Clip intro = [] {
        // ClampForever holds the last key, so the camera stays at its final position once the 6
        // seconds are over.
        auto c = Make("intro", WrapMode::ClampForever);
        const Vec3 look{-0.35f, 1.1f, -1.6f};
        CameraKey(*c, 0, {-4.5f, 2.0f, -6.5f}, look);
        CameraKey(*c, 3, {-1.0f, 1.6f, -6.0f}, look);
        CameraKey(*c, 6, {2.8f, 1.9f, -5.6f}, look);
        return c;
    }();
    static const Clip end = [] {
        auto c = Make("game_end", WrapMode::ClampForever);
        const Vec3 look{-0.4f, 1.0f, -1.6f};
        CameraKey(*c, 0, {2.5f, 1.6f, -5.2f}, look);
        // The sweep runs from positive to negative x, the other way round from the intro.
        CameraKey(*c, 4, {-2.2f, 1.4f, -4.8f}, look);
        return c;
    }();
    camera.AddClip(intro);
    camera.AddClip(end);
    camera.playAutomatically = false;
}

void AddShakeClips(Animation& cameraAnim) {
    auto shake = [](const char* name, float size, float seconds) {
        auto c = Make(name, WrapMode::Once);
        const Vec3 offsets[] = {{1, -0.6f, 0}, {-0.8f, 0.9f, 0}, {0.6f, 0.4f, 0}, {-0.4f, -0.7f, 0}, {0.2f, 0.3f, 0}};
        // The keys are offsets around zero, so the clip suits an object whose resting local
        // position is the origin, such as a node between the camera and its rig.
        c->Key("", "position", 0, V(0, 0, 0));
        for (int i = 0; i < 5; ++i) {
            // The offsets fade by the factors 1, 0.8, 0.6, 0.4 and 0.2. For "boom1", 0.3 seconds
            // long, they fall at 0.05, 0.1, 0.15, 0.2 and 0.25 seconds.
            const float fade = 1 - i / 5.0f;
            c->Key("", "position", seconds * (i + 1) / 6, V(offsets[i] * size * fade));
        }
        // Ends back at zero, so that no offset remains after the shake.
        c->Key("", "position", seconds, V(0, 0, 0));
        return c;
    };
    static const Clip boom1 = shake("boom1", 0.05f, 0.3f), boom2 = shake("boom2", 0.12f, 0.5f);
    cameraAnim.AddClip(boom1);
    cameraAnim.AddClip(boom2);
    cameraAnim.playAutomatically = false;
}

void AddBonusIconClips(Animation& icon) {
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> v;
        auto start = Make("bonus_start", WrapMode::Once);
        // "bonus_end" and "bonus_lost" leave the renderer off, so the start has to switch it on
        // again. "bonus_boing" and "bonus_ready" do not key it and show only on an icon that is
        // already visible.
        start->Key("", "renderer", 0, V(1), Interpolation::Step);
        start->Key("", "scale", 0, V(0, 0, 1)).Key("", "scale", 0.22f, V(1.25f, 1.25f, 1)).Key("", "scale", 0.35f, V(1, 1, 1));
        v.push_back(start);
        auto boing = Make("bonus_boing", WrapMode::Once);
        boing->Key("", "scale", 0, V(0.4f, 0.4f, 1)).Key("", "scale", 0.2f, V(1.35f, 1.35f, 1));
        boing->Key("", "scale", 0.35f, V(0.85f, 0.85f, 1)).Key("", "scale", 0.5f, V(1, 1, 1));
        v.push_back(boing);
        auto ready = Make("bonus_ready", WrapMode::Once);
        ready->Key("", "scale", 0, V(1, 1, 1)).Key("", "scale", 0.12f, V(1.35f, 1.35f, 1)).Key("", "scale", 0.3f, V(1, 1, 1));
        v.push_back(ready);
        auto end = Make("bonus_end", WrapMode::Once);
        end->Key("", "scale", 0, V(1, 1, 1)).Key("", "scale", 0.2f, V(1.7f, 1.7f, 1)).Key("", "scale", 0.45f, V(0, 0, 1));
        // The step holds the renderer on until 0.45 seconds, the moment the scale reaches zero, so
        // the icon is not cut off while still shrinking.
        end->Key("", "renderer", 0, V(1), Interpolation::Step).Key("", "renderer", 0.45f, V(0), Interpolation::Step);
        v.push_back(end);
        auto lost = Make("bonus_lost", WrapMode::Once);
        lost->Key("", "scale", 0, V(1, 1, 1)).Key("", "scale", 0.3f, V(0, 0, 1));
        lost->Key("", "renderer", 0, V(1), Interpolation::Step).Key("", "renderer", 0.3f, V(0), Interpolation::Step);
        v.push_back(lost);
        return v;
    }();
    for (const Clip& c : clips) icon.AddClip(c);
    icon.playAutomatically = false;
}

void AddPopClip(Animation& widget, float holdSeconds, bool hideAtEnd, const std::string& path) {
    // Made on each call, because the times depend on the hold and the tracks on the path.
    auto c = Make("pop", WrapMode::Once);
    c->Key(path, "active", 0, V(1), Interpolation::Step);
    c->Key(path, "scale", 0, V(0.3f, 0.3f, 1)).Key(path, "scale", 0.15f, V(1.25f, 1.25f, 1)).Key(path, "scale", 0.3f, V(1, 1, 1));
    // The hold starts when the pop settles at 0.3 seconds, and the fade takes another 0.3. With a
    // hold of 1 second, alpha stays at 1 until 1.3 and reaches 0 at 1.6.
    c->Key(path, "alpha", 0, V(1)).Key(path, "alpha", 0.3f + holdSeconds, V(1)).Key(path, "alpha", 0.6f + holdSeconds, V(0));
    // Without this key the object stays active at the end, merely faded to alpha 0.
    if (hideAtEnd) c->Key(path, "active", 0.6f + holdSeconds, V(0), Interpolation::Step);
    widget.AddClip(c);
    widget.playAutomatically = false;
}

void AddStarClip(Animation& star) {
    auto c = Make("star_pop", WrapMode::Once);
    // Shrinks from oversize to slightly under its size and settles at 1, as if the star were
    // stamped into place.
    c->Key("", "scale", 0, V(1.8f, 1.8f, 1)).Key("", "scale", 0.2f, V(0.85f, 0.85f, 1)).Key("", "scale", 0.35f, V(1, 1, 1));
    star.AddClip(c);
    star.playAutomatically = false;
}

void AddCheckpointClip(Animation& effect) {
    auto c = Make("checkpoint", WrapMode::Once);
    c->Key("", "scale", 0, V(0, 0, 1)).Key("", "scale", 0.25f, V(1.3f, 1.3f, 1)).Key("", "scale", 0.45f, V(1, 1, 1));
    effect.AddClip(c);
    effect.playAutomatically = false;
}

void AddPulseClip(Animation& widget, const std::string& path) {
    auto c = Make("pulse", WrapMode::Loop);
    // Switches the object on but never off, so hiding it is left to whoever stops the loop.
    c->Key(path, "active", 0, V(1), Interpolation::Step);
    c->Key(path, "scale", 0, V(1, 1, 1)).Key(path, "scale", 0.4f, V(1.15f, 1.15f, 1)).Key(path, "scale", 0.8f, V(1, 1, 1));
    widget.AddClip(c);
    widget.playAutomatically = false;
}

void AddFlashClip(Animation& flash, const std::string& path) {
    auto c = Make("flash", WrapMode::Once);
    c->Key(path, "active", 0, V(1), Interpolation::Step);
    // Only x and z change while y stays at 1: the flash spreads to full width within 0.06 seconds,
    // then narrows until it is switched off at 0.35.
    c->Key(path, "scale", 0, V(0.2f, 1, 0.2f)).Key(path, "scale", 0.06f, V(1, 1, 1)).Key(path, "scale", 0.35f, V(0.1f, 1, 0.1f));
    c->Key(path, "active", 0.35f, V(0), Interpolation::Step);
    flash.AddClip(c);
    flash.playAutomatically = false;
}

void RegisterRendererProperty() {
    AnimatedProperties::Register({"renderer", 1, true,
                                  [](GameObject& o, const PropertyValue& v) {
                                      // Values above 0.5 count as on. An object without a mesh
                                      // renderer is passed over.
                                      if (auto* r = o.GetComponent<MeshRenderer>()) r->SetEnabled(v[0] > 0.5f);
                                  },
                                  [](GameObject& o, PropertyValue& out) {
                                      auto* r = o.GetComponent<MeshRenderer>();
                                      // Returning false reports that there is no value to read,
                                      // and leaves the output untouched.
                                      if (!r) return false;
                                      out = {r->enabled() ? 1.0f : 0.0f, 0, 0, 0};
                                      return true;
                                  }});
}

}  // namespace hf::content::clips
