#include "platform/render/MeshRenderer.h"

#include "platform/render/RenderRegistry.h"

namespace hf {

MeshRenderer::MeshRenderer(const MeshRenderer& o)
    : ComponentOf<MeshRenderer>(o),
      mesh(o.mesh),
      sharedMaterial(o.sharedMaterial),
      castShadows(o.castShadows),
      receiveShadows(o.receiveShadows),
      enabled_(o.enabled_) {
    // A copy of an object whose renderer had its own material starts with a copy of that material,
    // not a second reference to it: changing one ball must not change another.
    if (o.ownsMaterial_ && o.sharedMaterial) {
        sharedMaterial = std::make_shared<Material>(*o.sharedMaterial);
        ownsMaterial_ = true;
    }
}

Material& MeshRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : Material::Make(Shading::Lit);
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

void MeshRenderer::SetEnabled(bool e) { enabled_ = e; }

void MeshRenderer::OnEnable() { Registry<MeshRenderer>::Add(this, registered_); }

void MeshRenderer::OnDisable() { Registry<MeshRenderer>::Remove(this, registered_); }

}  // namespace hf
