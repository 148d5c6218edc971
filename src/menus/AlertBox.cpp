/*
 * Keeps notices in a queue and shows them one by one on a single shared panel. Show only adds a
 * notice; Update takes the oldest when nothing is on show, and OK or Back leads to
 * FinishMsgDialog, which moves on to the next or hides the panel. The instance set in Awake must
 * exist before Show is called, or the notice is dropped with a warning.
 */
#include "menus/AlertBox.h"

#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

#include <cctype>

namespace hf {
namespace {
Ref<AlertBox>& Instance() {
    static Ref<AlertBox> instance;
    return instance;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

AlertBox* AlertBox::instance() { return Instance().Get(); }

const OperationTable& AlertBox::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("ButtonOk_OnClick", &AlertBox::ButtonOk_OnClick)
                                            .Add("ShowOkDialogFromExternalRequest", &AlertBox::ShowOkDialogFromExternalRequest);
    return table;
}

void AlertBox::Awake() {
    // A second copy removes itself, so the first one keeps its queue.
    if (Instance() && Instance().Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance() = this;
    gameObject()->DontDestroyOnLoad();
}

void AlertBox::OnDestroy() {
    // The check keeps a discarded second copy from clearing the pointer to the live one.
    if (Instance().Get() == this) Instance() = nullptr;
}

void AlertBox::Show(const std::string& title, const std::string& message) { Show(title, message, nullptr); }

void AlertBox::Show(const std::string& title, const std::string& message, const MessageBoxHandler& callbackHandle) {
    AlertBox* box = instance();
    if (!box) {
        Log::Warning("Show() - _Instance is null!!!");
        return;
    }
    // A queued notice does not keep the handler. The handler is called only when the panel,
    // message label or button is missing, and then at once with YES.
    if (box->CanMsgBoxShow()) {
        box->m_MessageBoxQueue.push_back({Upper(title), message});
        return;
    }
    if (callbackHandle) callbackHandle(MessageBoxResponse::YES);
}

bool AlertBox::IsShowingDialog() {
    AlertBox* box = instance();
    return box && box->m_CurrentMessage.has_value();
}

void AlertBox::ShowOkDialogFromExternalRequest(const std::string& message) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t hash = message.find('#', start);
        parts.push_back(message.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        if (hash == std::string::npos) break;
        start = hash + 1;
    }
    // Needs at least one hash: "A#B#C" shows title A and text B and leaves out C, while "A" shows
    // nothing.
    if (parts.size() >= 2) Show(parts[0], parts[1]);
}

void AlertBox::Update() {
    if (!m_CurrentMessage) {
        if (!m_MessageBoxQueue.empty()) {
            ErrorBoxMessage next = std::move(m_MessageBoxQueue.front());
            m_MessageBoxQueue.pop_front();
            ShowMessage(std::move(next));
            // Returning here keeps a Back press in this frame from closing the notice just shown.
            return;
        }
        if (PanelParent && PanelParent->activeSelf()) PanelParent->SetActive(false);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Back)) FinishMsgDialog();
}

void AlertBox::ShowMessage(ErrorBoxMessage message) {
    if (!CanMsgBoxShow()) return;
    PanelParent->SetActive(true);
    if (auto* anim = PanelParent->GetComponent<Animation>()) anim->Play();  // the panel's entrance, if it has one
    if (titleLabelText) titleLabelText->SetText(message.Title);
    MainLabelText->SetText(message.Message);
    m_CurrentMessage = std::move(message);
}

void AlertBox::FinishMsgDialog() {
    // The next notice replaces the current one in place, so the panel stays up between the two.
    if (!m_MessageBoxQueue.empty()) {
        ErrorBoxMessage next = std::move(m_MessageBoxQueue.front());
        m_MessageBoxQueue.pop_front();
        ShowMessage(std::move(next));
        return;
    }
    m_CurrentMessage.reset();
    if (PanelParent && PanelParent->activeSelf()) PanelParent->SetActive(false);
}

}  // namespace hf
