/*
 * Builds a jointed player figure out of simple meshes and paints the jersey it wears. BuildShooter
 * works outwards from the pelvis, placing each bone in its parent's frame and hanging meshes on it
 * as child objects, so that turning a bone carries along everything below it. The parts share a
 * small set of materials coloured from the look. The ball's hold point comes last, because it is
 * placed against the finished pose.
 */
#include "content/art/Shooter.h"

#include "content/art/Paint.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <map>

namespace hf::content {
using namespace art;
namespace {

// Seven-segment digits, good enough for a jersey number seen across a court.
void Digit(Canvas& cv, int digit, float x, float y, float w, float h, Vec4 c) {
    static const int segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    // The remainder keeps the index inside the table for values of 10 and up; a negative digit
    // must not be passed. Each bit tested below switches on one stroke.
    const int s = segments[digit % 10];
    const float t = w * 0.22f;
    if (s & 0x01) cv.Rect(x, y, x + w, y + t, c);
    if (s & 0x02) cv.Rect(x + w - t, y, x + w, y + h / 2, c);
    if (s & 0x04) cv.Rect(x + w - t, y + h / 2, x + w, y + h, c);
    if (s & 0x08) cv.Rect(x, y + h - t, x + w, y + h, c);
    if (s & 0x10) cv.Rect(x, y + h / 2, x + t, y + h, c);
    if (s & 0x20) cv.Rect(x, y, x + t, y + h / 2, c);
    if (s & 0x40) cv.Rect(x, y + h / 2 - t / 2, x + w, y + h / 2 + t / 2, c);
}

std::shared_ptr<Texture> JerseyTexture(const ShooterLook& look) {
    // Wrapped round the torso: u = 0.25 at the front, 0.75 at the back. Painted when first drawn.
    const std::string name = fmt::format("Jersey-{:06X}-{:06X}-{}", look.jersey, look.trim, look.number);
    // The look is copied because painting happens later. Textures are shared and kept by name, so
    // whatever this painter reads from the look must be part of the name: the two colours and the
    // number are.
    return LazyTexture(name, 256, 128, [look](Canvas& cv) {
        constexpr int W = 256, H = 128;
        const Vec4 base = Rgb(look.jersey), trim = Rgb(look.trim);
        // The noise mixes at most halfway towards 82 per cent, so the cloth darkens by no more
        // than 9 per cent.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) cv.Set(x, y, Mix(base, base * 0.82f, Noise(x * 0.08f, y * 0.08f, 5, 0) * 0.5f));
        // Side panels and the hem.
        for (float side : {0.0f, 0.5f, 1.0f}) cv.Rect(side * W - 6, 0, side * W + 6, H, trim);
        cv.Rect(0, H - 8, W, H, trim);
        // The number on the back and, smaller, on the front.
        Canvas digits("digits", 64, 64);
        digits.Fill(Vec4(0));
        const std::string n = std::to_string(look.number);
        const float dw = 22, dh = 40, gap = 6;
        // Centres the number on the 64-texel canvas: two digits take 2 * 22 + 6 = 50 texels and
        // start at 7, one digit starts at 21. There is room for two digits.
        float x0 = 32 - (static_cast<float>(n.size()) * dw + static_cast<float>(n.size() - 1) * gap) / 2;
        for (char ch : n) {
            // A slightly darker digit, 4 texels larger and moved back by 2, goes down first and
            // shows as a rim round the outer edges of the one drawn over it.
            Digit(digits, ch - '0', x0 - 2, 10 - 2, dw + 4, dh + 4, trim * 0.9f);
            Digit(digits, ch - '0', x0, 10, dw, dh, trim);
            x0 += dw + gap;
        }
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const Vec4 d = digits.Get(x, y);
                // The digit's alpha is passed as coverage with the colour's own alpha set to 1;
                // passing it in both places would multiply it twice and thin the soft edges.
                cv.Blend(static_cast<int>(W * 0.75f) - 32 + x, 20 + y, Vec4(Vec3(d), 1), d.w);
            }
        // A smaller front number.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const Vec4 d = digits.Get(x, y);
                // Taking every second texel both ways halves the number to 32 by 32, centred on
                // column 64.
                if (x % 2 == 0 && y % 2 == 0) cv.Blend(static_cast<int>(W * 0.25f) - 16 + x / 2, 30 + y / 2, Vec4(Vec3(d), 1), d.w);
            }
    });
}

std::shared_ptr<Material> Surface(int hex, float smoothness = 0.2f, const char* name = "Figure") {
    auto m = Material::Make(Shading::Lit, name);
    m->SetColor(Rgb(hex));
    m->smoothness = smoothness;
    return m;
}

// A bone carries no mesh and no scale, so the offsets of the bones below it stay in the figure's
// own units.
GameObject& Bone(GameObject& parent, const char* name, Vec3 local, Vec3 euler = Vec3(0)) {
    GameObject* b = GameObject::Create(name, &parent);
    b->transform().SetLocalPosition(local);
    b->transform().SetLocalEulerAngles(euler);
    return *b;
}

// The mesh sits on a child object of its own, so its scale and turn shape this part alone and do
// not reach the bones further down.
void Part(GameObject& bone, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 local,
          Vec3 scale = Vec3(1), Vec3 euler = Vec3(0)) {
    GameObject* p = GameObject::Create(name, &bone);
    p->transform().SetLocalPosition(local);
    p->transform().SetLocalScale(scale);
    p->transform().SetLocalEulerAngles(euler);
    p->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

// A limb piece from the bone's origin down its -y by `length`.
std::shared_ptr<Mesh> Limb(float radius, float length) {
    // Meshes are shared by every limb whose sizes cut to the same thousandths, and stay alive in
    // this map. Nobody may change their vertices for one figure alone, and the map has no lock, so
    // calls must not overlap on different threads.
    static std::map<std::pair<int, int>, std::shared_ptr<Mesh>> cache;
    auto key = std::make_pair(static_cast<int>(radius * 1000), static_cast<int>(length * 1000));
    auto& m = cache[key];
    if (!m) m = meshes::Capsule(radius, length, 14, 4);
    return m;
}
}  // namespace

std::vector<std::shared_ptr<Material>> ShooterKit(const ShooterLook& look) {
    auto jersey = Material::Make(Shading::Lit, "Jersey");
    jersey->SetMainTexture(JerseyTexture(look));
    jersey->smoothness = 0.15f;
    // BuildShooter reads this list by position: jersey first, shorts second.
    return {jersey, Surface(look.shorts, 0.15f, "Shorts")};
}

GameObject& BuildShooter(GameObject& parent, const ShooterLook& look) {
    GameObject* player = GameObject::Create("Player", &parent);
    GameObject::Create("Player3", player);

    auto skin = Surface(look.skin, 0.25f);
    const auto kit = ShooterKit(look);
    const auto& jersey = kit[0];
    const auto& shorts = kit[1];
    auto trim = Surface(look.trim, 0.15f);
    auto shoe = Surface(look.shoes, 0.35f);
    auto sole = Surface(0x202020, 0.1f);
    auto hair = Surface(look.hair, 0.1f);

    // The height follows from the legs: 1.02 - 0.06 - 0.45 - 0.45 leaves the ankle near 0.06,
    // which puts the sole at about the player's origin. A change to a leg's length needs a change
    // here too.
    GameObject& pelvis = Bone(*player, "Base HumanPelvis", {0, 1.02f, 0});
    Part(pelvis, "Hips", meshes::Sphere(0.5f, 16, 10), shorts, {0, -0.04f, 0}, {0.36f, 0.26f, 0.24f});

    // Legs: shorts over the thigh, skin to the knee, sock and shoe.
    for (int side : {-1, 1}) {
        const bool right = side > 0;
        // Multiplying by side mirrors the offset and the angle, so both legs lean 3 degrees
        // outwards.
        GameObject& thigh = Bone(pelvis, right ? "Base HumanRThigh" : "Base HumanLThigh", {0.1f * side, -0.06f, 0}, {0, 0, 3.0f * side});
        Part(thigh, "Shorts", meshes::Cone(0.092f, 0.1f, 0.3f, 16), shorts, {0, -0.15f, 0});
        Part(thigh, "ShortsHem", meshes::Cylinder(0.094f, 0.02f, 16), trim, {0, -0.29f, 0});
        Part(thigh, "Thigh", Limb(0.065f, 0.3f), skin, {0, -0.3f, 0});
        GameObject& calf = Bone(thigh, right ? "Base HumanRCalf" : "Base HumanLCalf", {0, -0.45f, 0}, {4, 0, 0});
        Part(calf, "Calf", Limb(0.055f, 0.36f), skin, {0, -0.17f, 0});
        Part(calf, "Sock", meshes::Cylinder(0.052f, 0.14f, 14), trim, {0, -0.36f, 0});
        // Undoes the calf's 4-degree bend, so that the shoe lies level from heel to toe.
        GameObject& foot = Bone(calf, right ? "Base HumanRFoot" : "Base HumanLFoot", {0, -0.45f, 0}, {-4, 0, 0});
        // The quarter turn lays the upright capsule along z. Scale applies before the turn, so the
        // 0.8 on z flattens the shoe's height, not its length.
        Part(foot, "Shoe", meshes::Capsule(0.06f, 0.3f, 14, 4), shoe, {0, -0.015f, 0.06f}, {1.0f, 1.0f, 0.8f}, {90, 0, 0});
        Part(foot, "Sole", meshes::Box({0.12f, 0.025f, 0.3f}), sole, {0, -0.062f, 0.06f});
    }

    // With the pelvis at 1.02, the chain puts the ribcage at 1.48 and the head bone at 1.70. The
    // torso hangs on the second spine bone and the shoulders on the ribcage, so bending the third
    // moves the shoulders and arms but not the torso.
    GameObject& spine1 = Bone(pelvis, "Base HumanSpine1", {0, 0.1f, 0});
    GameObject& spine2 = Bone(spine1, "Base HumanSpine2", {0, 0.12f, 0});
    Part(spine2, "Torso", meshes::Cone(0.17f, 0.205f, 0.5f, 24), jersey, {0, 0.1f, 0}, {1.0f, 1.0f, 0.62f});
    GameObject& spine3 = Bone(spine2, "Base HumanSpine3", {0, 0.12f, 0});
    GameObject& ribcage = Bone(spine3, "Base HumanRibcage", {0, 0.12f, 0});
    Part(ribcage, "Shoulders", meshes::Capsule(0.075f, 0.44f, 16, 4), jersey, {0, 0.05f, 0}, {1, 1, 1}, {0, 0, 90});

    GameObject& neck = Bone(ribcage, "Base HumanNeck", {0, 0.12f, 0});
    Part(neck, "Neck", meshes::Cylinder(0.055f, 0.12f, 14), skin, {0, 0.04f, 0});
    GameObject& head = Bone(neck, "Base HumanHead", {0, 0.1f, 0}, {-6, 0, 0});
    // A sphere of radius 0.5 is one unit across, so the scale reads as the head's size; the ears
    // below sit at half its 0.2 width.
    Part(head, "Head", meshes::Sphere(0.5f, 20, 14), skin, {0, 0.1f, 0.01f}, {0.2f, 0.24f, 0.22f});
    // Slightly wider than the head but set higher and further back, so it covers the crown and
    // leaves the face clear.
    Part(head, "Hair", meshes::Sphere(0.5f, 20, 14), hair, {0, 0.135f, -0.012f}, {0.205f, 0.2f, 0.215f});
    Part(head, "Headband", meshes::Torus(0.1f, 0.014f, 24, 6), trim, {0, 0.155f, 0.005f}, {1, 1, 1.08f}, {-8, 0, 0});
    Part(head, "Nose", meshes::Sphere(0.02f, 8, 6), skin, {0, 0.09f, 0.11f});
    for (int side : {-1, 1}) Part(head, "Ear", meshes::Sphere(0.025f, 8, 6), skin, {0.1f * side, 0.1f, 0}, {0.6f, 1, 1});

    // Arms: bent so that both hands hold the ball in front of the chest.
    GameObject* rightPalm = nullptr;
    for (int side : {-1, 1}) {
        const bool right = side > 0;
        GameObject& collar = Bone(ribcage, right ? "Base HumanRCollarbone" : "Base HumanLCollarbone", {0.04f * side, 0.06f, 0});
        // The upper arm swings 40 degrees forwards and leans inwards on both sides, bringing the
        // hands towards each other.
        GameObject& upper = Bone(collar, right ? "Base HumanRUpperarm" : "Base HumanLUpperarm", {0.18f * side, -0.02f, 0},
                                 {-40, 0, -20.0f * side});
        Part(upper, "Upperarm", Limb(0.052f, 0.3f), skin, {0, -0.13f, 0});
        // Added to the upper arm's 40 degrees, this turns the forearm about 125 degrees from
        // hanging, so it points forwards and up.
        GameObject& fore = Bone(upper, right ? "Base HumanRForearm" : "Base HumanLForearm", {0, -0.29f, 0}, {-85, 0, 0});
        Part(fore, "Forearm", Limb(0.043f, 0.28f), skin, {0, -0.12f, 0});
        Part(fore, "Wristband", meshes::Cylinder(0.047f, 0.06f, 12), trim, {0, -0.22f, 0});
        GameObject& palm = Bone(fore, right ? "Base HumanRPalm" : "Base HumanLPalm", {0, -0.27f, 0}, {0, 0, 0});
        Part(palm, "Hand", meshes::Capsule(0.038f, 0.15f, 12, 4), skin, {0, -0.06f, 0}, {0.7f, 1, 1.2f});
        // The second pass, with side = 1, sets this, so it is never null when the hold point is
        // made.
        if (right) rightPalm = &palm;
    }

    // The ball's hold point: between the two palms, whatever the pose did to the right hand.
    GameObject& dummy = Bone(*rightPalm, "BallDummy", Vec3(0));
    // Set in world space after the arms are posed, so the point lands 1.5 up and 0.43 ahead of the
    // player whatever the palm's angles. As the palm's child it then follows the hand when the arm
    // moves.
    dummy.transform().SetPosition(player->transform().TransformPoint({0, 1.5f, 0.43f}));
    // Takes out the palm's tilt, so the hold point faces the same way as the player.
    dummy.transform().SetRotation(player->transform().rotation());
    GameObject::Create("BallStart", &dummy);
    return *player;
}

}  // namespace hf::content
