#pragma once
// The modal question box: one localised message, one or two buttons, a sound by the kind of
// message, and the callbacks run on the answer. It lives on one object that survives scene loads
// and is used through static operations, so any scene can ask without holding a reference.
// Callers add their callbacks after Show, which clears both lists.
#include "menus/DialogTypes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "services/SoundManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hf {

class AudioClip;

class MessageBox : public BehaviourOf<MessageBox> {
public:
    using Callback = std::function<void()>;
    using CallbackId = std::uint64_t;

    static void Show(const std::string& messageKey, MessageBoxType type, AlertType alert);
    static void Dismiss();
    static void Ok();
    static void Cancel();
    static void ShowFailMessage();
    static void AlignBottom();
    static void EnableBlocker();
    static void DisableBlocker();
    // The callback lists; the id removes a callback again.
    static CallbackId AddOk(Callback callback);
    static CallbackId AddCancel(Callback callback);
    static void RemoveOk(CallbackId id);
    static void RemoveCancel(CallbackId id);

    static MessageBox* instance();
    static MessageBoxType messageType() { return S().messageType; }
    static bool isVisible() { return S().isVisible; }
    static bool isQuiting() { return S().isQuiting; }
    static void SetQuiting(bool quiting) { S().isQuiting = quiting; }

    // The box's parts, found by path at its start.
    Ref<GameObject> messageBox, container, btnOk, watchBtnOk, btnCancel;
    Ref<Label> messageText;
    Ref<SoundManager> soundManager;
    std::shared_ptr<AudioClip> infoSound, questionSound, warningSound;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void BtnOk() { Ok(); }
    void BtnCancel() { Cancel(); }

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    struct Entry {
        CallbackId id;
        Callback fn;
    };
    struct State {
        Ref<MessageBox> instance;
        MessageBoxType messageType = MessageBoxType::None;
        bool isQuiting = false;
        bool isVisible = false;
        std::vector<Entry> messageOk, messageCancel;
        CallbackId nextId = 1;
    };
    static State& S();
    static void Run(std::vector<Entry> list);
    void Wire();
    void PlaySound(const std::shared_ptr<AudioClip>& clip);
};

}  // namespace hf
