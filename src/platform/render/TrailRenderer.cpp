/*
 * Keeps a queue of timestamped positions, oldest at the front, and turns it into a strip of
 * triangles facing the eye. Sample expires points and then extends or refreshes the newest end;
 * BuildGeometry only reads the queue and appends to the mesh it is given. Both need the same
 * clock, because a point's age is `now` minus its `born`.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/GameObject.h"

#include <cmath>

namespace hf {

namespace {
// Bright along the middle of the ribbon, fading to its edges.
std::shared_ptr<const Texture> RibbonTexture() {
    static const std::shared_ptr<const Texture> ribbon = [] {
        auto t = Texture::Make("Ribbon", 4, 32);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 4; ++x) {
                // Row centres map to -1..1 across the ribbon: row 0 gives -0.96875 and an alpha of
                // 16, row 15 gives -0.03125 and 255.
                const float across = std::abs((static_cast<float>(y) + 0.5f) / 32 * 2 - 1);
                std::uint8_t* p = t->Pixel(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(std::lround((1 - across * across) * 255));
            }
        return t;
    }();
    return ribbon;
}
}  // namespace

TrailRenderer::TrailRenderer() : sharedMaterial(Material::Make(Shading::Additive, "Trail")) {
    sharedMaterial->SetMainTexture(RibbonTexture());
}

TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : ComponentOf<TrailRenderer>(o),
      time(o.time),
      startWidth(o.startWidth),
      endWidth(o.endWidth),
      startColor(o.startColor),
      endColor(o.endColor),
      minVertexDistance(o.minVertexDistance),
      emitting(o.emitting),
      sharedMaterial(o.sharedMaterial),
      enabled_(o.enabled_) {
    // A shared material stays shared, but an owned one is cloned, so edits through material() on
    // one trail don't show on the other. The points are not copied.
    if (o.ownsMaterial_ && o.sharedMaterial) sharedMaterial = std::make_shared<Material>(*o.sharedMaterial), ownsMaterial_ = true;
}

Material& TrailRenderer::material() {
    if (!ownsMaterial_) {
        sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : Material::Make(Shading::Additive);
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

void TrailRenderer::OnEnable() { Registry<TrailRenderer>::Add(this, registered_); }
void TrailRenderer::OnDisable() {
    Registry<TrailRenderer>::Remove(this, registered_);
    points_.clear();  // a trail switched off and on again starts afresh, not with a streak across the court
}

void TrailRenderer::Sample(double now) {
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    // Tested after the expiry above, so a trail that stops emitting still shrinks away.
    if (!enabled_ || !emitting) return;
    const Vec3 p = transform().position();
    // Measured from the last stored point, so slow movement adds up: at 0.02 a frame and a minimum
    // of 0.05, the third frame adds a point.
    if (points_.empty() || glm::distance(points_.back().position, p) >= minVertexDistance)
        points_.push_back({p, now});
    else
        points_.back().born = now;  // the head stays fresh while the object stands still
}

void TrailRenderer::BuildGeometry(Vec3 eye, double now, Mesh& out) const {
    if (points_.size() < 2 || time <= 0) return;
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 p = points_[i].position;
        // The direction runs between both neighbours, or to the single one at an end; the tiny
        // offset keeps coinciding points from normalizing a zero vector.
        const Vec3 along = glm::normalize((i + 1 < n ? points_[i + 1].position : p) - (i > 0 ? points_[i - 1].position : p) + Vec3(1e-6f));
        Vec3 side = glm::cross(along, eye - p);
        // Seen end-on, the cross product vanishes, so a fixed axis stands in.
        side = glm::length(side) > 1e-6f ? glm::normalize(side) : Vec3(1, 0, 0);
        // 0 at the head (newest), 1 at the tail.
        const float k = static_cast<float>(glm::clamp((now - points_[i].born) / time, 0.0, 1.0));
        const float w = 0.5f * (startWidth + (endWidth - startWidth) * k);
        const Vec4 c = startColor + (endColor - startColor) * k;
        const float v = static_cast<float>(i) / static_cast<float>(n - 1);
        for (float s : {-1.0f, 1.0f}) {
            out.positions.push_back(p + side * (w * s));
            out.normals.push_back(Vec3(0, 1, 0));
            out.uvs.push_back({v, s < 0 ? 0.0f : 1.0f});
            out.colors.push_back(c);
        }
    }
    // Each point left two vertices, so with `base` 0 the first segment is 0,1,3 and 0,3,2.
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t a = base + i * 2;
        out.indices.insert(out.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

}  // namespace hf
