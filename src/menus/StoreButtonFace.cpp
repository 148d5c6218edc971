/*
 * Draws the store's action button, unlocks an item once its advert completes, and looks up or
 * wraps catalogue indices. The unlock callback carries its own prefix, id, list and follow-up,
 * because the answer may come after the caller has returned.
 */
#include "menus/StoreButtonFace.h"

#include "menus/AlertBox.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/AdManager.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

namespace hf {

void ShowStoreFace(GameObject* buttonObject, const StoreButtonFace& face, bool marker) {
    if (!buttonObject) return;
    if (auto* picture = buttonObject->GetComponent<Sprite>()) picture->SetSprite(face.sprite);
    if (GameObject* text = buttonObject->FindChild("Text"))
        if (auto* caption = text->GetComponent<Label>()) caption->SetKey(face.caption);
    // The marker is found by position, so reordering the button's children would switch a
    // different object.
    const auto& children = buttonObject->transform().children();
    if (!children.empty()) children.front()->gameObject().SetActive(marker);
}

void UnlockByRewardedAdvert(std::string_view prefix, const Setting::Catalogue& list, std::int32_t id, std::function<void()> unlocked) {
    AdManager* ads = AdManager::Instance();
    if (!ads) {
        Log::Warning("no advert manager: {}{} stays locked", prefix, id);
        AlertBox::Show("Video Error", "No Video Available");
        return;
    }
    // The reward is the player's even when the page has gone by the time it arrives: the keys are
    // written whatever became of the page, which is told only through `unlocked`.
    ads->ShowRewardedAd([prefix = std::string(prefix), list, id, unlocked = std::move(unlocked)](bool completed) {
        if (!completed) {
            AlertBox::Show("Video Error", "No Video Available");
            return;
        }
        // The entry changes before `unlocked` runs, so a page that redraws there already finds it
        // unlocked. The keys below are written even when the list has no such id.
        if (StoreItem* item = FindStoreItem(list, id)) {
            item->SetLocked(0);
            item->SetOpened(1);
        }
        UserPrefs::SetInt(PrefKey::Item(prefix, id, PrefKey::LockSuffix), 0);
        UserPrefs::SetInt(PrefKey::Item(prefix, id, PrefKey::OpenSuffix), 1);
        if (unlocked) unlocked();
    });
}

StoreItem* FindStoreItem(const Setting::Catalogue& list, std::int32_t id) {
    if (!list) return nullptr;
    for (StoreItem& item : *list)
        if (item.id() == id) return &item;
    return nullptr;
}

// An overshoot of any size lands on the opposite end, unlike a modulo: with a count of 4, index 4
// gives 0, while -1 and -3 both give 3.
std::int32_t WrapStoreIndex(std::int32_t index, std::int32_t count) {
    if (index < 0) return count - 1;
    if (index > count - 1) return 0;
    return index;
}

}  // namespace hf
