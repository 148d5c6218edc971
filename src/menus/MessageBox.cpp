/*
 * Asks one question at a time through static calls that work on a shared State: the box, the two
 * callback lists, the visible flag and the type. Show empties both lists, so callers add their
 * callbacks with AddOk or AddCancel after it. An answer runs its list, plays a sound and dismisses
 * the box, which empties the lists again. AlignBottom also belongs after Show, because Show puts
 * the panel back in the centre.
 */
#include "menus/MessageBox.h"

#include "platform/anim/Animation.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "services/SoundManager.h"

namespace hf {
namespace {
constexpr Vec3 kCentre{0, 0, 0};
constexpr Vec3 kBottom{0, -300, 0};
// Two buttons stand 100 to either side of the middle; a lone button takes the middle at the same
// height.
constexpr Vec3 kLeftButton{-100, -90, 0};
constexpr Vec3 kRightButton{100, -90, 0};
constexpr Vec3 kMiddleButton{0, -90, 0};

// The caption of an answer button: the label on its child "Text", when the button has one.
void SetCaption(GameObject* button, const char* key) {
    GameObject* text = button ? button->FindChild("Text") : nullptr;
    if (auto* label = text ? text->GetComponent<Label>() : nullptr) label->SetKey(key);
}
}  // namespace

MessageBox::State& MessageBox::S() {
    static State s;
    return s;
}

MessageBox* MessageBox::instance() { return S().instance.Get(); }

const OperationTable& MessageBox::Operations() const {
    static const OperationTable table = OperationTable().Add("BtnOk", &MessageBox::BtnOk).Add("BtnCancel", &MessageBox::BtnCancel);
    return table;
}

void MessageBox::VisitRefs(RefVisitor& v) {
    v(messageBox), v(container), v(btnOk), v(watchBtnOk), v(btnCancel), v(messageText), v(soundManager);
}

void MessageBox::Awake() {
    State& s = S();
    // A duplicate leaves before the lines below, so the question open in the first box keeps its
    // callbacks and its visible flag.
    if (s.instance && s.instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    s.instance = this;
    // A box made afresh starts closed, whatever an earlier run left in the lists.
    s.messageOk.clear();
    // The id counter is not reset with the lists, so an id handed out earlier cannot match a new
    // entry.
    s.messageCancel.clear();
    s.isVisible = false;
    s.messageType = MessageBoxType::None;
    gameObject()->DontDestroyOnLoad();
}

void MessageBox::OnDestroy() {
    if (S().instance.Get() == this) S().instance = nullptr;
}

void MessageBox::Start() { Wire(); }

// The parts are found once; a Show in the box's first frame, before its Start, finds them too.
void MessageBox::Wire() {
    // messageBox doubles as the "already wired" mark. While the "Camera" child is missing, each
    // call searches again; once it is found, later calls return here.
    if (messageBox) return;
    infoSound = Resources::Load<AudioClip>("Sounds/beep");
    questionSound = Resources::Load<AudioClip>("Sounds/alert");
    warningSound = Resources::Load<AudioClip>("Sounds/warning");
    if (GameObject* sm = GameObject::Find("SoundManager")) soundManager = sm->GetComponent<SoundManager>();
    messageBox = gameObject()->FindChild("Camera");
    if (!messageBox) return;
    container = messageBox->FindChild("Anchor/Panel/Kutu");
    if (!container) return;
    btnOk = container->FindChild("ButtonOk");
    // The path goes through "ButtonOk", so this marker is a child of the OK button and is hidden
    // along with it.
    watchBtnOk = container->FindChild("ButtonOk/WatchTexture");
    btnCancel = container->FindChild("ButtonCancel");
    if (GameObject* text = container->FindChild("Text")) messageText = text->GetComponent<Label>();
}

void MessageBox::PlaySound(const std::shared_ptr<AudioClip>& clip) {
    // Wiring may have run before the sound service existed, so the search is repeated until it
    // succeeds.
    if (!soundManager) {
        if (GameObject* sm = GameObject::Find("SoundManager")) soundManager = sm->GetComponent<SoundManager>();
    }
    if (soundManager && clip) soundManager->PlayOneShot(clip);
}

void MessageBox::Show(const std::string& messageKey, MessageBoxType type, AlertType alert) {
    State& s = S();
    MessageBox* box = s.instance.Get();
    if (box) box->Wire();
    if (box && box->container) box->container->transform().SetLocalPosition(kCentre);
    s.messageCancel.clear();
    s.messageOk.clear();
    s.messageType = type;
    // The closing path, used by Dismiss. It returns before the text lookup and the sound, so the
    // empty key and the alert type go unused.
    if (type == MessageBoxType::None) {
        s.isVisible = false;
        if (box && box->messageBox) box->messageBox->SetActive(false);
        return;
    }
    // The flag goes up before the box is checked, so the question counts as open even when there
    // is nothing to draw it on.
    s.isVisible = true;
    if (!box || !box->messageBox) return;
    box->messageBox->SetActive(true);
    // The box's scene may give it an entrance: the default clip of its "Anchor".
    if (GameObject* anchor = box->messageBox->FindChild("Anchor"))
        if (auto* anim = anchor->GetComponent<Animation>()) anim->Play();
    if (box->messageText) box->messageText->SetText(Localization::Get(messageKey));
    auto place = [](GameObject* o, bool shown, Vec3 at) {
        if (!o) return;
        o->SetActive(shown);
        if (shown) o->transform().SetLocalPosition(at);
    };
    // Both buttons are hidden first, so each case below names only those it needs and none is left
    // over from the previous question.
    if (box->btnOk) box->btnOk->SetActive(false);
    if (box->btnCancel) box->btnCancel->SetActive(false);
    switch (type) {
        case MessageBoxType::OkCancel:
        case MessageBoxType::YesNo:
            place(box->btnOk.Get(), true, kLeftButton);
            place(box->btnCancel.Get(), true, kRightButton);
            break;
        case MessageBoxType::OnlyOk: place(box->btnOk.Get(), true, kMiddleButton); break;
        case MessageBoxType::OnlyCancel: place(box->btnCancel.Get(), true, kMiddleButton); break;
        case MessageBoxType::None: break;
    }
    // The Back key answers as Cancel (or No) where the box has it, else as its only OK.
    if (auto* scope = box->container ? box->container->GetComponent<FocusScope>() : nullptr) {
        // For OnlyOk this is the OK button; the three other types shown here all have the cancel
        // button on screen.
        GameObject* back = type == MessageBoxType::OnlyOk ? box->btnOk.Get() : box->btnCancel.Get();
        scope->backButton = back ? back->GetComponent<Button>() : nullptr;
    }
    if (box->watchBtnOk) box->watchBtnOk->SetActive(type == MessageBoxType::OkCancel);
    // A yes-or-no question answers with Yes and No; the others with OK and Cancel.
    const bool yesNo = type == MessageBoxType::YesNo;
    SetCaption(box->btnOk.Get(), yesNo ? "Menu.Yes" : "Menu.Ok");
    SetCaption(box->btnCancel.Get(), yesNo ? "Menu.No" : "Menu.Cancel");
    switch (alert) {
        case AlertType::Info: box->PlaySound(box->infoSound); break;
        case AlertType::Question: box->PlaySound(box->questionSound); break;
        case AlertType::Warning: box->PlaySound(box->warningSound); break;
        case AlertType::None: break;
    }
}

void MessageBox::Dismiss() { Show("", MessageBoxType::None, AlertType::None); }

// A copy runs, so a callback that changes the lists cannot pull the ground from under the loop.
void MessageBox::Run(std::vector<Entry> list) {
    for (auto& e : list)
        if (e.fn) e.fn();
}

void MessageBox::Ok() {
    // The callbacks run while the box is still open and before Dismiss empties the lists, so each
    // one serves a single answer.
    Run(S().messageOk);
    if (MessageBox* box = instance()) box->PlaySound(box->infoSound);
    // While isQuiting is set, OK leaves the box open with its callbacks in place. Cancel lowers
    // the flag and closes the box in every case.
    if (!S().isQuiting) Dismiss();
}

void MessageBox::Cancel() {
    Run(S().messageCancel);
    S().isQuiting = false;
    if (MessageBox* box = instance()) box->PlaySound(box->infoSound);
    Dismiss();
}

void MessageBox::ShowFailMessage() { Show("FailedMessage", MessageBoxType::OnlyOk, AlertType::Warning); }

void MessageBox::AlignBottom() {
    MessageBox* box = instance();
    if (box) box->Wire();
    if (box && box->container) box->container->transform().SetLocalPosition(kBottom);
}

void MessageBox::EnableBlocker() {
    // Raises the visible flag with nothing on screen, so code that asks whether a box is open is
    // held off. The type and the callback lists are left alone.
    S().isVisible = true;
    MessageBox* box = instance();
    if (!box) return;
    box->Wire();
    for (GameObject* o : {box->messageBox.Get(), box->btnOk.Get(), box->btnCancel.Get()})
        if (o) o->SetActive(false);
}

// Lowers only the flag; the parts hidden by EnableBlocker stay hidden until the next Show.
void MessageBox::DisableBlocker() { S().isVisible = false; }

MessageBox::CallbackId MessageBox::AddOk(Callback callback) {
    // Both lists draw on one counter, so an id belongs to one entry in one list.
    const CallbackId id = S().nextId++;
    S().messageOk.push_back({id, std::move(callback)});
    return id;
}

MessageBox::CallbackId MessageBox::AddCancel(Callback callback) {
    const CallbackId id = S().nextId++;
    S().messageCancel.push_back({id, std::move(callback)});
    return id;
}

void MessageBox::RemoveOk(CallbackId id) {
    // An id that is no longer listed, for instance after a Dismiss, removes nothing, so a late
    // call does no harm.
    std::erase_if(S().messageOk, [id](const Entry& e) { return e.id == id; });
}

void MessageBox::RemoveCancel(CallbackId id) {
    std::erase_if(S().messageCancel, [id](const Entry& e) { return e.id == id; });
}

}  // namespace hf
