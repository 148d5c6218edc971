/*
 * Queues notices and shows them one at a time on a single panel. The static Show finds the
 * surviving box, translates the texts and only appends to its queue; Update, on a later pass with
 * nothing showing, takes the front entry and opens the panel. OK and the Back key both end in
 * FinishMsgDialog, which moves straight on to the next entry or closes the panel. An engaged
 * m_CurrentMessage is what marks a notice as showing.
 */
#include "menus/AlertBox.h"

#include "platform/anim/Animation.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"

#include <cctype>

namespace hf {
namespace {
Ref<AlertBox>& Instance() {
    static Ref<AlertBox> instance;
    return instance;
}

// Capitals of ASCII and of the accented Latin letters the game's languages use (UTF-8 "\xC3\xA0" to
// "\xC3\xBE", à to þ, whose capitals lie 0x20 below them), so that "vídeo" becomes "VÍDEO".
std::string Upper(std::string s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == 0xC3 && i + 1 < s.size()) {
            const auto next = static_cast<unsigned char>(s[i + 1]);
            // For "í" the bytes are C3 AD, and AD - 20 gives 8D, the second byte of "Í". B7 is the
            // division sign, which has no capital and would turn into the multiplication sign.
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7) s[i + 1] = static_cast<char>(next - 0x20);
            ++i;
        } else if (c < 0x80) {
            s[i] = static_cast<char>(std::toupper(c));
        }
    }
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
    // A scene loaded again may bring its own copy of the box. The later one removes itself, so the
    // first keeps its queue and the notice it is showing.
    if (Instance() && Instance().Get() != this) {
        Destroy(gameObject());
        return;
    }
    Instance() = this;
    gameObject()->DontDestroyOnLoad();
}

void AlertBox::OnDestroy() {
    // A duplicate being destroyed must not clear the slot, which still belongs to the surviving
    // box.
    if (Instance().Get() == this) Instance() = nullptr;
}

void AlertBox::Show(const std::string& title, const std::string& message) { Show(title, message, nullptr); }

void AlertBox::Show(const std::string& title, const std::string& message, const MessageBoxHandler& callbackHandle) {
    AlertBox* box = instance();
    if (!box) {
        Log::Warning("Show() - _Instance is null!!!");
        return;
    }
    if (box->CanMsgBoxShow()) {
        // The game's notices are keys of the catalogues (their English text); a notice from outside
        // the game that no catalogue knows is shown as it came.
        box->m_MessageBoxQueue.push_back({Upper(Localization::GetOr(title, title)), Localization::GetOr(message, message)});
        return;
    }
    // Reached only when the box lacks its panel, message label or OK button: the handler is
    // answered at once, so its caller is not left waiting. A queued notice does not keep the
    // handler.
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
    // "Title#Text" gives two parts and is shown; "Title#Text#More" drops the third; a message
    // without '#' gives one part and shows nothing.
    if (parts.size() >= 2) Show(parts[0], parts[1]);
}

void AlertBox::Update() {
    if (!m_CurrentMessage) {
        if (!m_MessageBoxQueue.empty()) {
            ErrorBoxMessage next = std::move(m_MessageBoxQueue.front());
            m_MessageBoxQueue.pop_front();
            ShowMessage(std::move(next));
            // Leaving here means that a Back press in this same frame does not close the notice
            // just opened.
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
    // With a second notice waiting, the panel stays active and only its texts change, without a
    // pass through Update in between.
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
