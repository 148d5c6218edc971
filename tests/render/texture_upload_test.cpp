// A picture painted on demand reaches the GPU once: the renderer paints it for its upload, frees
// the pixels, and the frames after draw from the GPU's copy without painting it again.
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "render/OffscreenWindow.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace hf {
namespace {

TEST(TextureUpload, APaintedPictureIsPaintedOnceFreedAndStillShown) {
    std::string error;
    auto window = test::OpenOffscreenWindow(320, 180, error);
    ASSERT_NE(window, nullptr) << error;
    test::EngineFixture fx;
    Renderer renderer(*window);
    test::AttachedSystems attached(fx.engine(), {window.get(), &renderer});
    GameObject::Create("Main Camera")->AddComponent<Camera>();

    int paints = 0;
    auto picture = Texture::MakeLazy("green", 8, 8, [&](Texture& t) {
        ++paints;
        for (std::size_t i = 0; i < t.rgba.size(); i += 4) t.rgba[i] = 40, t.rgba[i + 1] = 200, t.rgba[i + 2] = 90, t.rgba[i + 3] = 255;
    });
    auto material = Material::Make(Shading::Unlit);
    material->SetMainTexture(picture);
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<MeshRenderer>(meshes::Quad({20, 20}), material);
    wall->transform().SetPosition({0, 0, 3});

    fx.Frames(4);
    EXPECT_EQ(paints, 1) << "painted for the upload only";
    EXPECT_TRUE(picture->rgba.empty()) << "its pixels freed once the GPU holds them";
    EXPECT_FALSE(picture->painted());

    int w = 0, h = 0;
    const auto px = renderer.ReadFrame(w, h);
    ASSERT_EQ(w, 320);
    const unsigned char* centre = &px[(static_cast<std::size_t>(h / 2) * w + w / 2) * 4];
    EXPECT_NEAR(centre[0], 40, 3);
    EXPECT_NEAR(centre[1], 200, 3);
    EXPECT_NEAR(centre[2], 90, 3);

    // A new version of the picture is painted and uploaded again.
    ++picture->version;
    fx.Frames(1);
    EXPECT_EQ(paints, 2);
}

}  // namespace
}  // namespace hf
