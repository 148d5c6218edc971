#pragma once
// The banner of a newly reached energy level: a flare, a title, a background, a caption and the
// level's rank badge, with a fanfare. Its animation plays once; the clip's end calls AnimEnd.
#include "platform/core/Behaviour.h"

#include <memory>
#include <string>

namespace hf {

class Animation;
class AudioClip;
class Label;
class SoundManager;
class Sprite;

class LevelUp : public BehaviourOf<LevelUp> {
public:
    Ref<GameObject> nlFlare, nlTitle, nlLabel, nlBg, nlRank;
    Ref<Animation> levelAnim;
    Ref<Label> levelLabel;
    Ref<Sprite> levelRank;
    Ref<SoundManager> soundManager;
    std::shared_ptr<AudioClip> tadaSound;

    void Awake() override;
    void AnimStart(int newLevel, const std::string& label);
    void AnimEnd();

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;
};

}  // namespace hf
