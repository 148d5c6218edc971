#pragma once
// Short error and information notices: a title, a message and one OK button. Requests queue and
// show one at a time, each until OK or the Back key. One object that survives scene loads, used
// through static operations; `ShowOkDialogFromExternalRequest` is the entry the platform side calls
// by object and operation name with "title#message".
#include "menus/DialogTypes.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <deque>
#include <optional>
#include <string>

namespace hf {

class AlertBox : public BehaviourOf<AlertBox> {
public:
    struct ErrorBoxMessage {
        std::string Title;
        std::string Message;
    };

    Ref<GameObject> PanelParent;
    Ref<Button> OkButton;
    Ref<Label> titleLabelText;
    Ref<Label> MainLabelText;

    static void Show(const std::string& title, const std::string& message);
    static void Show(const std::string& title, const std::string& message, const MessageBoxHandler& callbackHandle);
    static bool IsShowingDialog();
    static AlertBox* instance();

    void ShowOkDialogFromExternalRequest(const std::string& message);
    void ButtonOk_OnClick() { FinishMsgDialog(); }

    const std::optional<ErrorBoxMessage>& currentMessage() const { return m_CurrentMessage; }
    std::size_t queued() const { return m_MessageBoxQueue.size(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override { v(PanelParent), v(OkButton), v(titleLabelText), v(MainLabelText); }

private:
    bool CanMsgBoxShow() const { return PanelParent && MainLabelText && OkButton; }
    void ShowMessage(ErrorBoxMessage message);
    void FinishMsgDialog();

    std::deque<ErrorBoxMessage> m_MessageBoxQueue;
    std::optional<ErrorBoxMessage> m_CurrentMessage;
};

}  // namespace hf
