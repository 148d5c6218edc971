#include "content/art/Hoop.h"

#include "content/CourtLayout.h"
#include <glm/gtc/matrix_transform.hpp>
#include "content/art/Paint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"

#include <cmath>

namespace hf::content {
using namespace art;
namespace {

std::shared_ptr<Texture> BoardTexture() {
    // The board's front: white glass-like panel with a red frame and the red square over the rim.
    // Painted when first drawn.
    static std::shared_ptr<Texture> t = LazyTexture("Backboard", 512, 300, [](Canvas& cv) {
        constexpr int W = 512, H = 300;
        cv.Fill(Rgb(0xF2F4F6));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                cv.Set(x, y, Mix(Rgb(0xFFFFFF), Rgb(0xD8DEE4), static_cast<float>(y) / H * 0.6f + Noise(x * 0.05f, y * 0.05f, 41) * 0.1f));
        const float sx = static_cast<float>(W) / court::kBoardWidth, sy = static_cast<float>(H) / court::kBoardHeight;
        const float border = 0.05f;
        const Vec4 red = Rgb(0xD0202A);
        cv.Rect(0, 0, W, border * sy, red);
        cv.Rect(0, H - border * sy, W, H, red);
        cv.Rect(0, 0, border * sx, H, red);
        cv.Rect(W - border * sx, 0, W, H, red);
        // The square: its bottom edge sits just above the rim.
        const float bottom = H - (court::kRimCentre.y + 0.05f - court::kBoardBottomY) * sy;
        const float top = bottom - court::kSquareHeight * sy;
        const float left = W / 2.0f - court::kSquareWidth / 2 * sx, right = W / 2.0f + court::kSquareWidth / 2 * sx;
        const float line = 0.05f * sx;
        cv.Rect(left, top, right, top + line, red);
        cv.Rect(left, bottom - line, right, bottom, red);
        cv.Rect(left, top, left + line, bottom, red);
        cv.Rect(right - line, top, right, bottom, red);
    });
    return t;
}

std::shared_ptr<Texture> NetTexture() {
    // A diamond mesh of cord; the rest is clear (drawn with a cut-out material).
    static std::shared_ptr<Texture> t = LazyTexture(
        "Net", 128, 128,
        [](Canvas& cv) {
            constexpr int S = 128;
            cv.Fill(Vec4(1, 1, 1, 0));
            const Vec4 cord = Rgb(0xF4F4F0);
            for (int i = -1; i <= 1; ++i) {
                cv.Line(i * S, 0, i * S + S, S, 9, cord);
                cv.Line(i * S + S, 0, i * S, S, 9, cord);
            }
        },
        true, false);
    return t;
}

// A hanging net: rings from the rim down to a narrower bottom, with uv wrapping the diamond cords.
std::shared_ptr<Mesh> NetMesh(std::vector<float>& depth) {
    auto m = std::make_shared<Mesh>();
    m->name = "Net";
    const int segments = 24, rings = 6;
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / rings;
        const float radius = court::kRimRadius * (1 - 0.42f * t) + 0.005f;
        const float y = court::kRimCentre.y - court::kNetLength * t;
        for (int s = 0; s <= segments; ++s) {
            const float a = -static_cast<float>(s) / segments * 6.2831853f;
            m->positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
            m->normals.push_back(glm::normalize(Vec3(std::cos(a), 0.3f, std::sin(a))));
            m->uvs.push_back({static_cast<float>(s) / segments * 6, t * 3});
            depth.push_back(t);
        }
    }
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < rings; ++r)
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            const std::uint32_t i = r * stride + s;
            m->indices.insert(m->indices.end(), {i, i + 1, i + stride, i + 1, i + stride + 1, i + stride});
        }
    return m;
}

GameObject& Part(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vec3 position) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(position);
    if (mesh) o->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
    return *o;
}

std::shared_ptr<Material> Metal(int hex, float smooth = 0.6f) {
    auto m = Material::Make(Shading::Lit, "Metal");
    m->SetColor(Rgb(hex));
    m->smoothness = smooth;
    return m;
}
}  // namespace

GameObject& BuildHoop(GameObject& parent) {
    GameObject& hoop = Part(parent, "Hoop", nullptr, nullptr, Vec3(0));

    // The backboard: a thin box, its front face at the court's board plane.
    auto boardMaterial = Material::Make(Shading::Lit, "Backboard");
    boardMaterial->SetMainTexture(BoardTexture());
    boardMaterial->smoothness = 0.8f;
    boardMaterial->emission = 0.25f;  // a lit board reads from across the court
    auto board = meshes::Box({court::kBoardWidth, court::kBoardHeight, court::kBoardThickness});
    // Only the front face shows the picture the right way round; the box's uv per face is 0..1.
    const Vec3 boardCentre{0, court::kBoardBottomY + court::kBoardHeight / 2, court::kBoardFrontZ + court::kBoardThickness / 2};
    GameObject& pano = Part(hoop, "pano", board, boardMaterial, boardCentre);
    // A dark frame round the board.
    auto frame = std::make_shared<Mesh>();
    const float fw = 0.035f;
    const Vec3 fs{court::kBoardWidth + fw, court::kBoardHeight + fw, court::kBoardThickness + 0.02f};
    frame->Append(*meshes::Box({fs.x, fw, fs.z}), glm::translate(Mat4(1), Vec3(0, fs.y / 2, 0)));
    frame->Append(*meshes::Box({fs.x, fw, fs.z}), glm::translate(Mat4(1), Vec3(0, -fs.y / 2, 0)));
    frame->Append(*meshes::Box({fw, fs.y, fs.z}), glm::translate(Mat4(1), Vec3(fs.x / 2, 0, 0)));
    frame->Append(*meshes::Box({fw, fs.y, fs.z}), glm::translate(Mat4(1), Vec3(-fs.x / 2, 0, 0)));
    Part(pano, "Frame", frame, Metal(0x30343A, 0.5f), Vec3(0));

    // The rim and the bracket that holds it to the board.
    auto rimMaterial = Metal(0xE8521C, 0.7f);
    Part(hoop, "pota", meshes::Torus(court::kRimRadius, court::kRimTube, 48, 10), rimMaterial, court::kRimCentre);
    auto bracket = std::make_shared<Mesh>();
    const float bracketLength = court::kBoardFrontZ - court::kRimRadius;
    bracket->Append(*meshes::Box({0.14f, 0.03f, bracketLength}),
                    glm::translate(Mat4(1), Vec3(0, 0, court::kRimRadius + bracketLength / 2)));
    bracket->Append(*meshes::Box({0.14f, 0.12f, 0.02f}), glm::translate(Mat4(1), Vec3(0, -0.05f, court::kBoardFrontZ - 0.01f)));
    Part(hoop, "Bracket", bracket, rimMaterial, court::kRimCentre - Vec3(0, 0.02f, 0));

    // Where the basket trigger goes (another part of the game adds the collider).
    Part(hoop, "BasketTarget", nullptr, nullptr, {0, (court::kTargetTopY + court::kTargetBottomY) / 2, 0});

    // The net.
    std::vector<float> depth;
    auto net = NetMesh(depth);
    auto netMaterial = Material::Make(Shading::LitCutout, "Net");
    netMaterial->SetMainTexture(NetTexture());
    netMaterial->smoothness = 0.1f;
    GameObject& netObject = Part(hoop, "Net", net, netMaterial, Vec3(0));
    netObject.GetComponent<MeshRenderer>()->castShadows = false;
    auto* motion = netObject.AddComponent<NetMotion>();
    motion->mesh = net;
    motion->rest = net->positions;
    motion->depth = depth;

    // The post behind the board: an upright, an arm to the board and a padded foot.
    auto postMaterial = Metal(0x2B3F66, 0.5f);
    const float postHeight = court::kBoardBottomY + court::kBoardHeight * 0.6f;
    GameObject& post = Part(hoop, "Post", meshes::Cylinder(0.09f, postHeight, 20), postMaterial, {0, postHeight / 2, court::kPostZ + 0.4f});
    const float armLength = court::kPostZ + 0.4f - (court::kBoardFrontZ + court::kBoardThickness);
    Part(post, "Arm", meshes::Box({0.12f, 0.12f, armLength}), postMaterial, {0, postHeight / 2 - 0.2f, -armLength / 2});
    Part(post, "Brace", meshes::Box({0.08f, 0.08f, armLength * 1.1f}), postMaterial, {0, postHeight / 2 - 0.65f, -armLength / 2 + 0.1f})
        .transform()
        .SetLocalEulerAngles({-28, 0, 0});
    auto pad = Material::Make(Shading::Lit, "Padding");
    pad->SetColor(Rgb(0x1E2C50));
    pad->smoothness = 0.15f;
    Part(post, "Padding", meshes::Box({0.5f, 1.6f, 0.5f}), pad, {0, -postHeight / 2 + 0.8f, 0});
    Part(post, "Base", meshes::Box({1.0f, 0.25f, 1.6f}), pad, {0, -postHeight / 2 + 0.125f, 0.4f});
    return hoop;
}

void NetMotion::Kick(Vec3 v) { velocity_ += v; }

void NetMotion::LateUpdate() {
    // Without a renderer nobody sees the net: a headless run skips the work entirely.
    if (!Renderer::Current() || !mesh) return;
    const float dt = Time::deltaTime();
    if (dt <= 0) return;
    // Look the ball up now and then rather than every frame.
    if (!ball_ && ++lookup_ % 15 == 0) ball_ = GameObject::Find("Ball");
    if (GameObject* b = ball_.Get()) {
        const Vec3 p = b->transform().position();
        const Vec3 rim = transform().TransformPoint(court::kRimCentre);
        const Vec3 rel = p - rim;
        const float horizontal = std::hypot(rel.x, rel.z);
        if (rel.y < 0.1f && rel.y > -court::kNetLength && horizontal < court::kRimRadius + court::kBallRadius) {
            const Vec3 ballVelocity = (p - lastBall_) / dt;
            Kick(Vec3(ballVelocity.x, 0, ballVelocity.z) * 0.08f + Vec3(rel.x, 0, rel.z) * 2.0f * dt * 60.0f * 0.05f);
        }
        lastBall_ = p;
    }
    // A damped spring pulls the bottom of the net back under the rim.
    velocity_ += (-offset_ * 90.0f - velocity_ * 7.0f) * dt;
    offset_ += velocity_ * dt;
    if (glm::length(offset_) < 1e-4f && glm::length(velocity_) < 1e-3f) {
        if (offset_ == Vec3(0)) return;
        offset_ = Vec3(0);
    }
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        const float d = depth[i];
        mesh->positions[i] = rest[i] + offset_ * (d * d) + Vec3(0, std::abs(offset_.x + offset_.z) * d * 0.3f, 0);
    }
    ++mesh->version;
}

}  // namespace hf::content
