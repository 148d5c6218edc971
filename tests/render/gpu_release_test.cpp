// What a scene made on the GPU goes with it: once the last reference to a mesh or a picture is
// dropped, the renderer deletes its GL objects on its next frame. Without that, each match left
// kept its copies until the window closed (about 12 MiB a round of menu and match).
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "render/OffscreenWindow.h"
#include "support/TestSupport.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

namespace hf {
namespace {

TEST(GpuRelease, AMeshAndAPictureThatAreGoneLeaveNoGlObjects) {
    std::string error;
    auto window = test::OpenOffscreenWindow(160, 90, error);
    ASSERT_NE(window, nullptr) << error;
    test::EngineFixture fx;
    Renderer renderer(*window);
    test::AttachedSystems attached(fx.engine(), {window.get(), &renderer});
    GameObject::Create("Main Camera")->AddComponent<Camera>();

    auto kept = meshes::Box({1, 1, 1});  // still held: its objects must stay
    GameObject* keeper = GameObject::Create("Keeper");
    keeper->AddComponent<MeshRenderer>(kept, Material::Make(Shading::Unlit));
    keeper->transform().SetPosition({-1, 0, 4});

    unsigned vao = 0, vbo = 0, ibo = 0, texture = 0;
    {
        auto mesh = meshes::Quad({2, 2});
        auto picture = Texture::Make("red", 4, 4);
        auto material = Material::Make(Shading::Unlit);
        material->SetMainTexture(picture);
        GameObject* wall = GameObject::Create("Wall");
        wall->AddComponent<MeshRenderer>(mesh, material);
        wall->transform().SetPosition({1, 0, 4});
        fx.Frames(2);
        vao = mesh->gpuVao, vbo = mesh->gpuVbo, ibo = mesh->gpuIbo, texture = picture->gpuHandle;
        ASSERT_TRUE(vao && vbo && ibo && texture) << "drawn, so uploaded";
        ASSERT_TRUE(glIsBuffer(vbo) && glIsTexture(texture));
        Destroy(wall);
    }
    fx.Frames(2);
    EXPECT_FALSE(glIsVertexArray(vao));
    EXPECT_FALSE(glIsBuffer(vbo));
    EXPECT_FALSE(glIsBuffer(ibo));
    EXPECT_FALSE(glIsTexture(texture));
    EXPECT_TRUE(glIsBuffer(kept->gpuVbo)) << "a mesh still in use keeps its objects";
}

}  // namespace
}  // namespace hf
