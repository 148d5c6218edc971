#pragma once
// Draws a mesh with one material (or one per submesh range). `sharedMaterial` is what copies of the
// object share; `material()` gives this renderer a copy of its own on first use, so that changing it
// (a ball's texture) leaves the others alone.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRegistry.h"

#include <memory>

namespace hf {

class MeshRenderer final : public ComponentOf<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}
    MeshRenderer(const MeshRenderer& other);

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> sharedMaterial;
    bool castShadows = true;
    bool receiveShadows = true;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // This renderer's own material, copied from the shared one the first time it is asked for.
    Material& material();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool enabled_ = true;
    bool ownsMaterial_ = false;
    RegisteredFlag registered_;
};

}  // namespace hf
