/*
 * Turns a camera's pose and lens into matrices and converts between pixels and world space.
 * ScreenPointToRay inverts the same ViewProjection that WorldToScreenPoint applies, so the two
 * agree for one screen size. OnEnable and OnDisable keep the registry that main() searches.
 */
#include "platform/render/Camera.h"

#include "platform/app/Screen.h"
#include "platform/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hf {
namespace {
void ScreenSize(int& w, int& h) {
    // One missing side replaces both: 800 by 0 takes Screen's size, not 800. The floor of 1 keeps
    // the aspect division finite.
    if (w <= 0 || h <= 0) w = Screen::width(), h = Screen::height();
    if (w <= 0) w = 1;
    if (h <= 0) h = 1;
}
}  // namespace

Mat4 MirroredView(Vec3 position, Quat rotation) {
    // `eye` maps camera space to the world, so its inverse brings a point 5 units ahead to z = 5;
    // the flip makes that -5, the side glm::perspective shows.
    const Mat4 eye = glm::translate(Mat4(1), position) * glm::mat4_cast(rotation);
    // GL looks along -z; our eyes look along +z with +x to the right: flip z only.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(eye);
}

Camera* Camera::main() {
    for (Camera* c : Registry<Camera>::All())
        if (c->isMain) return c;
    return nullptr;
}

Mat4 Camera::ViewMatrix() const { return MirroredView(transform().position(), transform().rotation()); }

Mat4 Camera::ProjectionMatrix(float aspect) const { return glm::perspective(fieldOfView * kDegToRad, aspect, nearClip, farClip); }

Mat4 Camera::ViewProjection(int w, int h) const {
    ScreenSize(w, h);
    return ProjectionMatrix(static_cast<float>(w) / static_cast<float>(h)) * ViewMatrix();
}

Ray Camera::ScreenPointToRay(Vec3 p, int w, int h) const {
    ScreenSize(w, h);
    const Mat4 inv = glm::inverse(ViewProjection(w, h));
    const float x = 2 * p.x / static_cast<float>(w) - 1, y = 2 * p.y / static_cast<float>(h) - 1;
    // The pixel's points on the near and far planes. Dividing by w undoes the perspective, so the
    // ray starts on the near plane, not at the camera.
    Vec4 a = inv * Vec4(x, y, -1, 1), b = inv * Vec4(x, y, 1, 1);
    a /= a.w, b /= b.w;
    Ray r;
    r.origin = Vec3(a);
    r.direction = glm::normalize(Vec3(b) - Vec3(a));
    return r;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, int w, int h) const {
    ScreenSize(w, h);
    const Vec4 clip = ViewProjection(w, h) * Vec4(world, 1);
    const Vec3 ndc = Vec3(clip) / clip.w;
    // Behind the camera clip.w is negative and x and y come out mirrored; a negative depth tells
    // the caller so.
    const float depth = glm::dot(world - transform().position(), transform().forward());
    return {(ndc.x + 1) * 0.5f * static_cast<float>(w), (ndc.y + 1) * 0.5f * static_cast<float>(h), depth};
}

void Camera::OnEnable() { Registry<Camera>::Add(this, registered_); }
void Camera::OnDisable() { Registry<Camera>::Remove(this, registered_); }

}  // namespace hf
