// What throws a shadow from the sun: a solid board does, a see-through cutout (a chain-link
// fence, a net) does not, whatever its wires would cover. Drawn through a real GL context.
#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "render/OffscreenWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

namespace hf {
namespace {

struct Caster {
    const char* what;
    Shading shading;
    bool throwsShadow;
};

void PrintTo(const Caster& c, std::ostream* os) { *os << c.what; }

class Shadows : public ::testing::TestWithParam<Caster> {};

// A lit floor seen from above, a low sun from one side, and a board hovering over the floor's
// middle: its shadow falls beside it, on floor the camera sees. A cutout board's texture is fully
// transparent, so it draws nothing at all.
TEST_P(Shadows, OnlySolidSurfacesDarkenTheFloorBelowThem) {
    const Caster c = GetParam();
    std::string error;
    auto window = test::OpenOffscreenWindow(320, 180, error);
    ASSERT_NE(window, nullptr) << error;
    test::EngineFixture fx;
    const int quality = Application::qualityLevel();
    Application::SetQualityLevel(2);
    Renderer renderer(*window);
    test::AttachedSystems attached(fx.engine(), {window.get(), &renderer});

    GameObject* eye = GameObject::Create("Main Camera");
    eye->AddComponent<Camera>();
    eye->transform().SetPosition({0, 8, 0});
    eye->transform().LookAt({0, 0, 0}, {0, 0, 1});
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>(LightType::Directional, Vec3(1), 1.0f)->shadows = true;
    sun->transform().LookAt(Vec3(1, -1, 0));

    auto floorMaterial = Material::Make(Shading::Lit, "Floor");
    floorMaterial->smoothness = 0;
    GameObject::Create("Floor")->AddComponent<MeshRenderer>(meshes::Plane({30, 30}), floorMaterial);

    auto clear = Texture::Make("clear", 4, 4);  // every texel transparent
    auto boardMaterial = Material::Make(c.shading, c.what);
    boardMaterial->SetMainTexture(clear);
    if (c.shading == Shading::Lit) boardMaterial->SetMainTexture(nullptr);  // a solid board
    GameObject* board = GameObject::Create("Board");
    board->AddComponent<MeshRenderer>(meshes::Box({3, 0.05f, 3}), boardMaterial);
    board->transform().SetPosition({0, 1.5f, 0});

    fx.Frames(3);
    int w = 0, h = 0;
    const auto px = renderer.ReadFrame(w, h);
    Application::SetQualityLevel(quality);
    ASSERT_EQ(px.size(), static_cast<std::size_t>(w) * h * 4);
    // Floor 2.4 m to either side of the middle, beyond the board's edge: on one side it lies in
    // the board's shadow, if there is one. Open floor at the top of the picture for comparison.
    auto brightness = [&](int x, int y) { return static_cast<int>(px[(static_cast<std::size_t>(y) * w + x) * 4 + 1]); };
    const int side = static_cast<int>(w * 2.4f / (2 * 8 * 0.5774f * w / h));
    const int beside = std::min(brightness(w / 2 - side, h / 2), brightness(w / 2 + side, h / 2)), open = brightness(w / 2, 4);
    if (c.throwsShadow)
        EXPECT_LT(beside + 40, open) << c.what << " leaves the floor beside it lit";
    else
        EXPECT_NEAR(beside, open, 6) << c.what << " darkens the floor through its holes";
}

INSTANTIATE_TEST_SUITE_P(Casters, Shadows,
                         ::testing::Values(Caster{"solid", Shading::Lit, true}, Caster{"fence", Shading::FlatCutout, false},
                                           Caster{"net", Shading::LitCutout, false}),
                         [](const ::testing::TestParamInfo<Caster>& caster) { return std::string(caster.param.what); });

}  // namespace
}  // namespace hf
