#include "content/match/LeftHandedHud.h"

#include "content/match/UiKit.h"

namespace hf::content {
namespace {
// The view button's place beside the pause button, towards the middle of the screen.
constexpr Vec3 kViewBesidePause{76, 0, 0};
}  // namespace

void MirrorForLeftHand(GameObject& guiBoard) {
    for (const char* name : kMirroredHud) {
        GameObject* o = guiBoard.FindChild(name);
        if (!o) continue;
        if (auto* anchor = o->GetComponent<Anchor>()) {
            ui::MirrorAnchor(*anchor);  // to the other edge, as far from it
            continue;
        }
        Vec3 p = o->transform().localPosition();
        p.x = -p.x;
        o->transform().SetLocalPosition(p);
    }
    if (GameObject* view = guiBoard.FindChild("PauseBtn/View")) view->transform().SetLocalPosition(kViewBesidePause);
}

}  // namespace hf::content
