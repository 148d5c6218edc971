/*
 * Shows one catalogue ball at a time and turns the action button into a get, a select or an in-use
 * button to match. Next, previous, start-up and a finished unlock all go through ChangeBall, which
 * wraps the index, dresses the display ball and chooses the button's face. The index on show and
 * the ball in use are separate: browsing moves only ballselectionNum, and BallIsSelected copies it
 * to Setting::currentBall and the preferences.
 */
#include "menus/BallsPage.h"

#include "ball/BallLook.h"
#include "platform/core/Resources.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

namespace hf {
namespace {
constexpr Vec4 kDisplayBallColor{0.8f, 0.8f, 0.8f, 1};

void SetActive(Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

const OperationTable& BallsPage::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("BallNext", &BallsPage::BallNext)
                                            .Add("BallPrev", &BallsPage::BallPrev)
                                            .Add("BallIsSelected", &BallsPage::BallIsSelected);
    return table;
}

void BallsPage::Start() {
    Setting::Init();
    // Taken after Init, so that the page holds the list Init leaves in place.
    storeBall = Setting::storeBall;
    ballselectionNum = Setting::currentBall;
    ChangeBall(false);
}

void BallsPage::OnEnable() { SetActive(ball, true); }
void BallsPage::OnDisable() { SetActive(ball, false); }

void BallsPage::BallNext() {
    ++ballselectionNum;
    ChangeBall(false);
}

void BallsPage::BallPrev() {
    --ballselectionNum;
    ChangeBall(false);
}

void BallsPage::ChangeBall(bool) {
    const auto count = static_cast<std::int32_t>(Setting::storeBall->size());
    // Wrapping comes before both lookups below, because the steps of BallNext and BallPrev may
    // have left the index one past either end.
    ballselectionNum = WrapStoreIndex(ballselectionNum, count);
    const StoreItem* entry = FindStoreItem(storeBall, ballselectionNum);

    if (ball)
        if (auto* renderer = ball->GetComponent<MeshRenderer>(); renderer && renderer->sharedMaterial) {
            const auto& path = (*Setting::storeBall)[static_cast<std::size_t>(ballselectionNum)].texture();
            DressBall(*renderer->sharedMaterial, path);
            // The tint goes on after the dressing, so that it is the last value written to
            // "_Color" here.
            renderer->sharedMaterial->SetColor("_Color", kDisplayBallColor);
        }

    SetActive(ballLock, false);
    // An index with no catalogue entry is treated like a locked ball, and the early return keeps
    // the code below from reading a null entry.
    if (!entry || entry->locked() != 0) {
        SetActive(ballLock, true);
        ShowStoreFace(buttonObject.Get(), getButtonSprite, true);
        return;
    }
    ShowStoreFace(buttonObject.Get(), entry->id() == Setting::currentBall ? selectedButtonSprite : selectButtonSprite, false);
}

void BallsPage::BallIsSelected() {
    const StoreItem* entry = FindStoreItem(storeBall, ballselectionNum);
    if (!entry) return;
    if (entry->locked() != 0) {
        // The ball asked for, whatever the page shows when the advert ends.
        Ref<BallsPage> page = this;
        UnlockByRewardedAdvert(PrefKey::BallPrefix, storeBall, entry->id(), [page] {
            // The advert may end after the page has gone, so the reference is tested first.
            // ChangeBall then redraws whichever ball is on show by that time.
            if (page) page->ChangeBall(false);
        });
        return;
    }
    UserPrefs::SetInt(PrefKey::Ball, ballselectionNum);
    Setting::currentBall = ballselectionNum;
    ShowStoreFace(buttonObject.Get(), selectedButtonSprite, false);
}

void BallsPage::BallBuy(std::int32_t no, bool fromStart) {
    // The page's own list too, when a later Init has made a new one: the page shows from its own.
    for (const auto& list : {Setting::storeBall, storeBall})
        if (StoreItem* item = FindStoreItem(list, no)) item->SetLocked(0);
    UserPrefs::SetInt(PrefKey::Item(PrefKey::BallPrefix, no, PrefKey::LockSuffix), 0);
    UserPrefs::SetInt(PrefKey::Item(PrefKey::BallPrefix, no, PrefKey::AvlSuffix), 1);
    // With fromStart set, the ball is unlocked but the stored choice stays as it was.
    if (!fromStart) UserPrefs::SetInt(PrefKey::Ball, no);
    ChangeBall(false);
}

}  // namespace hf
