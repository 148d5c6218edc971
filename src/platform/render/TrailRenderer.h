#pragma once
// A ribbon left behind by a moving object: the object's position is sampled once a frame (by the
// renderer, on game time), each point lives `time` seconds, and the ribbon narrows and fades from
// the head to the tail, always turned towards the camera.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRegistry.h"

#include <deque>
#include <memory>

namespace hf {

class TrailRenderer final : public ComponentOf<TrailRenderer> {
public:
    TrailRenderer();
    TrailRenderer(const TrailRenderer& other);

    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.2f, endWidth = 0;
    Vec4 startColor{1}, endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;
    bool emitting = true;
    std::shared_ptr<Material> sharedMaterial;
    Material& material();  // this trail's own copy, made on first use

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    void Clear() { points_.clear(); }
    std::size_t pointCount() const { return points_.size(); }

    // Adds the object's position (when it has moved far enough) and drops points older than `time`.
    void Sample(double now);
    void BuildGeometry(Vec3 cameraPosition, double now, Mesh& out) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Point {
        Vec3 position;
        double born;
    };
    std::deque<Point> points_;
    bool enabled_ = true;
    bool ownsMaterial_ = false;
    RegisteredFlag registered_;
};

}  // namespace hf
