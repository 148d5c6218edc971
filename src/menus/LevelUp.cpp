/*
 * Raises the level banner and takes it down again. AnimStart turns the five parts on, fills in the
 * caption and badge, then starts the animation and the sound; AnimEnd, bound by name in the
 * operation table, turns the same five parts off.
 */
#include "menus/LevelUp.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/SoundManager.h"

namespace hf {

const OperationTable& LevelUp::Operations() const {
    static const OperationTable table = OperationTable().Add("AnimEnd", &LevelUp::AnimEnd);
    return table;
}

void LevelUp::VisitRefs(RefVisitor& v) {
    for (auto* r : {&nlFlare, &nlTitle, &nlLabel, &nlBg, &nlRank}) v(*r);
    v(levelAnim);
    v(levelLabel);
    v(levelRank);
    v(soundManager);
}

void LevelUp::Awake() {
    // When no such object exists, the reference keeps whatever the scene gave it.
    if (GameObject* sm = GameObject::Find("SoundManager")) soundManager = sm->GetComponent<SoundManager>();
}

void LevelUp::AnimStart(int newLevel, const std::string& label) {
    for (auto* part : {&nlFlare, &nlTitle, &nlBg, &nlLabel, &nlRank})
        if (GameObject* o = part->Get()) o->SetActive(true);
    if (levelLabel) levelLabel->SetText(label);
    // The badge sprite is found by name: level 3 asks for "level_3".
    if (levelRank) levelRank->SetSprite("level_" + std::to_string(newLevel));
    if (levelAnim) levelAnim->Play();
    if (soundManager) soundManager->PlayOneShot(tadaSound);
}

void LevelUp::AnimEnd() {
    for (auto* part : {&nlFlare, &nlTitle, &nlBg, &nlLabel, &nlRank})
        if (GameObject* o = part->Get()) o->SetActive(false);
}

}  // namespace hf
