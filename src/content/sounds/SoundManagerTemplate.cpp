/*
 * Describes the sound service's object as a template and makes the live copy on demand. The
 * template's builder puts the main source and the manager on the root, then hangs each dedicated
 * source on a child and stores its pointer in the manager. Registration must come before the first
 * request for a copy.
 */
#include "content/sounds/SoundManagerTemplate.h"

#include "content/sounds/SoundNames.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "services/SoundManager.h"

#include <string>

namespace hf::content::sounds {
namespace {
AudioSource* AddSource(GameObject& root, const char* name, std::string_view clip, bool loop) {
    GameObject* o = GameObject::Create(name, &root);
    auto* s = o->AddComponent<AudioSource>();
    // An empty name leaves the source's clip untouched, as the basket source needs.
    if (!clip.empty()) s->clip = Resources::Load<AudioClip>(clip);
    s->loop = loop;
    return s;
}
}  // namespace

void RegisterSoundManagerTemplate() {
    Resources::RegisterTemplate(std::string(kSoundManagerTemplate), [](GameObject& root) {
        root.AddComponent<AudioSource>();  // the main source: one-shots only
        auto* manager = root.AddComponent<SoundManager>();
        manager->fireSound = AddSource(root, "FireSound", kFireLoop, true);
        manager->ambiance = AddSource(root, "Ambiance", kCrowd, true);
        manager->stars = AddSource(root, "Stars", kStarsLoop, true);
        // The basket source only plays the clips each basket passes in: it needs none of its own.
        manager->basketSound = AddSource(root, "BasketSound", {}, false);
        manager->basketChainSound = AddSource(root, "BasketChainSound", kSwish, false);
    });
}

// An object already bearing the name is used as it is. The copy is renamed because the lookup goes
// by name: without that, the next call would make a second one.
SoundManager* CreateSoundManagerIfMissing() {
    GameObject* object = GameObject::Find(kSoundManagerName);
    if (!object) {
        GameObject* original = Resources::LoadTemplate(kSoundManagerTemplate);
        if (!original) return nullptr;
        object = Instantiate(*original);
        object->SetName(std::string(kSoundManagerName));
    }
    return object->GetComponent<SoundManager>();
}

}  // namespace hf::content::sounds
