#pragma once
// What the two store pages share: the faces of their action button, and the unlock of a locked item
// by a rewarded advert.
//
// The action button shows one of three faces: get (a locked item, for an advert), select (an
// unlocked item) and selected (the item in use). A face is a picture of the button's sprite atlas
// and a caption; the button's first child, the get marker, shows only on the get face.
#include "platform/core/GameObject.h"
#include "state/Setting.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace hf {

struct StoreButtonFace {
    std::string sprite;   // cell of the button's sprite atlas
    std::string caption;  // text key of the button's "Text" label
};

// Puts `face` on `buttonObject` (a Sprite, with a "Text" label among its children) and shows its
// first child only when `marker` is set.
void ShowStoreFace(GameObject* buttonObject, const StoreButtonFace& face, bool marker);

// Plays a rewarded advert for the locked item `id` of `list`. A completed advert unlocks the item
// for good: in `list`, and in the store under its lock key (0) and open key (1), `prefix` being
// "Ball" or "Arena"; then `unlocked` runs. An advert that does not complete changes nothing and
// tells the player ("Video Error"). Without a video ready the advert manager tells the player itself
// and nothing is called.
void UnlockByRewardedAdvert(std::string_view prefix, const Setting::Catalogue& list, std::int32_t id, std::function<void()> unlocked);

// The first entry of `list` with this id, or null.
StoreItem* FindStoreItem(const Setting::Catalogue& list, std::int32_t id);

// `index` brought back into [0, count): below 0 goes to the last item, past the last to the first.
std::int32_t WrapStoreIndex(std::int32_t index, std::int32_t count);

}  // namespace hf
