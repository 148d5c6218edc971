#pragma once
// A perspective camera looking along its object's forward (+z), with +x to the right of the picture
// and +y up (the scene's numbers are written for that view). Screen points are pixels with the
// origin at the bottom-left corner, y up.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderRegistry.h"

namespace hf {

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  // unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public ComponentOf<Camera> {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 300;
    bool isMain = true;  // a candidate for Camera::main()

    // The first taking-part camera marked main, or null.
    static Camera* main();

    // The camera's view of the scene on a screen of this size (Screen's size when 0).
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ViewProjection(int screenWidth = 0, int screenHeight = 0) const;
    // The ray from the camera through a screen point (x, y in pixels; z ignored).
    Ray ScreenPointToRay(Vec3 screenPoint, int screenWidth = 0, int screenHeight = 0) const;
    // Pixels (x, y) and the distance in front of the camera (z).
    Vec3 WorldToScreenPoint(Vec3 world, int screenWidth = 0, int screenHeight = 0) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RegisteredFlag registered_;
};

// The view matrix of an eye at `position` turned by `rotation` that looks along its +z with +x to the
// right: a mirror of the usual GL view, so front faces wind clockwise on screen.
Mat4 MirroredView(Vec3 position, Quat rotation);

}  // namespace hf
