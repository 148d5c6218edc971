/*
 * Steps through the arena catalogue and puts the shown arena's picture, lock and button face on
 * the widgets. The start and both arrows set the static index and end in ChangeArena, which wraps
 * it and redraws. The index serves as a position for the picture and as an id for the entry, so
 * ids must match positions.
 */
#include "menus/StadiumPage.h"

#include "platform/core/Resources.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "state/PrefKeys.h"
#include "state/UserPrefs.h"

namespace hf {
namespace {
void SetActive(Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

const OperationTable& StadiumPage::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("ArenaNext", &StadiumPage::ArenaNext)
                                            .Add("ArenaPrev", &StadiumPage::ArenaPrev)
                                            .Add("StadiumBuyOrSelect", &StadiumPage::StadiumBuyOrSelect);
    return table;
}

void StadiumPage::Start() {
    Setting::Init();
    storeStadiums = Setting::storeArena;
    stadiumSelectionNum = Setting::currentArena;
    ChangeArena(false);
}

void StadiumPage::ArenaNext() {
    ++stadiumSelectionNum;
    ChangeArena(false);
}

void StadiumPage::ArenaPrev() {
    --stadiumSelectionNum;
    ChangeArena(false);
}

// Wrapping comes first because the picture is looked up by position. With 5 arenas, next from 4
// gives 5, which becomes 0, and previous from 0 gives -1, which becomes 4.
void StadiumPage::ChangeArena(bool) {
    stadiumSelectionNum = WrapStoreIndex(stadiumSelectionNum, static_cast<std::int32_t>(Setting::storeArena->size()));
    if (stadiumImage)
        if (auto* picture = stadiumImage->GetComponent<Image>()) {
            const auto& path = (*Setting::storeArena)[static_cast<std::size_t>(stadiumSelectionNum)].texture();
            picture->texture = Resources::Load<Texture>(path);
        }

    const StoreItem* entry = FindStoreItem(storeStadiums, stadiumSelectionNum);
    // An index without an entry is drawn as locked.
    if (!entry || entry->locked() != 0) {
        SetActive(stadiumLock, true);
        ShowStoreFace(buttonObject.Get(), getButtonSprite, true);
        return;
    }
    SetActive(stadiumLock, false);
    ShowStoreFace(buttonObject.Get(), entry->id() == Setting::currentArena ? selectedButtonSprite : selectButtonSprite, false);
}

void StadiumPage::StadiumBuyOrSelect() {
    const StoreItem* entry = FindStoreItem(storeStadiums, stadiumSelectionNum);
    if (!entry) return;
    if (entry->locked() != 0) {
        // The advert may finish after the page has gone, so the callback tests its Ref before
        // redrawing.
        Ref<StadiumPage> page = this;
        UnlockByRewardedAdvert(PrefKey::ArenaPrefix, storeStadiums, entry->id(), [page] {
            if (page) page->ChangeArena(false);
        });
        return;
    }
    UserPrefs::SetInt(PrefKey::Arena, stadiumSelectionNum);
    Setting::currentArena = stadiumSelectionNum;
    ShowStoreFace(buttonObject.Get(), selectedButtonSprite, false);
}

}  // namespace hf
