/*
 * Runs the Versus panel's three faces and takes a hosted or joined game up to the loading of the
 * match. OnHostClicked or OnJoinSubmit sets waiting_ and starts the lobby; Update then polls it
 * until Met leads to StartMatch or Failed leads to the method of that name. The lobby is polled
 * and cancelled only while waiting_ is set. Changing face or disabling the page passes through
 * StopWaiting, so a pending attempt does not outlive its face.
 */
#include "menus/VersusPage.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Localization.h"
#include "state/GameModes.h"
#include "state/JoinAddress.h"
#include "state/PrefKeys.h"
#include "state/SecondParticipant.h"
#include "state/Setting.h"
#include "state/UserPrefs.h"

namespace hf {
namespace {
void SetActive(Ref<GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}

// The text of `key` with its %1 replaced.
std::string Fill(const std::string& key, const std::string& value) {
    std::string text = Localization::Get(key);
    // Only the first %1 is replaced, and a text without one is returned unchanged.
    if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

std::string WithPort(const std::string& address, int port) { return address + ":" + std::to_string(port); }
}  // namespace

const OperationTable& VersusPage::Operations() const {
    static const OperationTable table = OperationTable()
                                            .Add("OnHostClicked", &VersusPage::OnHostClicked)
                                            .Add("OnJoinClicked", &VersusPage::OnJoinClicked)
                                            .Add("OnJoinSubmit", &VersusPage::OnJoinSubmit)
                                            .Add("OnFaceBack", &VersusPage::OnFaceBack);
    return table;
}

void VersusPage::VisitRefs(RefVisitor& v) {
    v(choicesFace), v(hostingFace), v(joiningFace), v(choicesScope), v(joiningScope), v(choicesMessage);
    v(hostAddresses), v(hostStatus), v(hostCancelLabel), v(addressField), v(joinStatus);
}

void VersusPage::OnEnable() { Show(Face::Choices); }

void VersusPage::OnDisable() { StopWaiting(); }

// Ends any attempt and empties the message lines, so a caller sets waiting_ and writes its own
// message after this, as OnHostClicked does.
void VersusPage::Show(Face face) {
    StopWaiting();
    face_ = face;
    SetActive(choicesFace, face == Face::Choices);
    SetActive(hostingFace, face == Face::Hosting);
    SetActive(joiningFace, face == Face::Joining);
    Say(choicesMessage.Get(), "");
    Say(hostStatus.Get(), "");
    Say(joinStatus.Get(), "");
}

// An empty key clears the line, a key alone is handed to the label as a key, and a key with a
// detail is filled in here and set as finished text.
void VersusPage::Say(Label* line, const std::string& key, const std::string& detail) {
    if (!line) return;
    if (key.empty())
        line->SetText("");
    else if (detail.empty())
        line->SetKey(key);
    else
        line->SetText(Fill(key, detail));
}

bool VersusPage::TrainingDone() {
    if (UserPrefs::GetInt(PrefKey::Tutorial, 0) != 0) return true;
    Say(choicesMessage.Get(), "VersusPanel.TrainingFirst");
    return false;
}

// Does nothing when no attempt is running, so it can be called on every change of face.
void VersusPage::StopWaiting() {
    if (waiting_ && lobby) lobby->Cancel();
    waiting_ = false;
}

void VersusPage::OnHostClicked() {
    // The training check comes first because it also writes the message that explains the refusal.
    if (!TrainingDone() || !lobby) return;
    Show(Face::Hosting);
    const int port = NetworkGame::port;
    std::string lines;
    for (const std::string& a : lobby->Addresses()) lines += (lines.empty() ? "" : "\n") + WithPort(a, port);
    // No network to be reached on: a game on this same machine can still join.
    if (lines.empty())
        Say(hostAddresses.Get(), "VersusPanel.OnlyThisComputer", WithPort("127.0.0.1", port));
    else if (hostAddresses)
        hostAddresses->SetText(lines);
    // Set on every hosting, since Failed may have left "Menu.Back" on this label.
    if (hostCancelLabel) hostCancelLabel->SetKey("Menu.Cancel");
    // Set before the Update call below, which returns at once while it is clear. The waiting line
    // is also written before that call, so an immediate failure replaces it.
    waiting_ = true;
    lobby->Host(port);
    Say(hostStatus.Get(), "VersusPanel.Waiting");
    Update();  // a port in use is said at once
}

void VersusPage::OnJoinClicked() {
    if (!TrainingDone()) return;
    Show(Face::Joining);
    if (TextField* field = addressField.Get()) {
        field->SetText(UserPrefs::GetString(PrefKey::LastJoinAddress));
        field->BeginEditing();
        if (joiningScope) joiningScope->focused = field;
    }
}

void VersusPage::OnJoinSubmit() {
    // A second submit during a running attempt is ignored.
    if (waiting_ || !lobby || !addressField) return;
    const std::string typed = addressField->text();
    JoinAddress address;
    if (const JoinAddressFault fault = ParseJoinAddress(typed, NetworkGame::port, address); fault != JoinAddressFault::None) {
        Say(joinStatus.Get(), fault == JoinAddressFault::Empty ? "VersusPanel.TypeAddress" : "VersusPanel.BadAddress");
        // Back to typing (JOIN pressed by a tap has taken the field's editing away).
        addressField->BeginEditing();
        return;
    }
    // Kept as typed, not as parsed: Failed shows it and StartMatch stores it to prefill the field
    // next time.
    joined_ = typed;
    waiting_ = true;
    Say(joinStatus.Get(), "VersusPanel.Joining", WithPort(address.host, address.port));
    lobby->Join(address.host, address.port);
}

void VersusPage::OnFaceBack() {
    // While joining, the first Back only ends the attempt and a second one returns to the choices.
    // While hosting, a single Back does both through Show.
    if (face_ == Face::Joining && waiting_) {
        // Back while looking for the game ends the attempt; the address stays to be corrected.
        StopWaiting();
        Say(joinStatus.Get(), "");
        if (addressField) addressField->BeginEditing();
        return;
    }
    Show(Face::Choices);
}

void VersusPage::Update() {
    if (!waiting_ || !lobby) return;
    switch (lobby->Poll()) {
        case VersusLobby::State::Met: return StartMatch();
        case VersusLobby::State::Failed: return Failed(lobby->FailureKey());
        case VersusLobby::State::Waiting:
        case VersusLobby::State::Idle: return;
    }
}

// Polling stops but the face stays open, so the player can read the reason. The host's line has
// its %1 filled with the port, the joiner's with the typed address.
void VersusPage::Failed(const std::string& key) {
    waiting_ = false;
    if (face_ == Face::Hosting) {
        Say(hostStatus.Get(), key, std::to_string(NetworkGame::port));
        if (hostCancelLabel) hostCancelLabel->SetKey("Menu.Back");
        return;
    }
    Say(joinStatus.Get(), key, joined_);
    // What was typed stays, ready to be corrected.
    if (addressField) addressField->BeginEditing();
}

void VersusPage::StartMatch() {
    // Cleared before the scene changes: OnDisable calls StopWaiting, which would otherwise cancel
    // the lobby that has just met the other game.
    waiting_ = false;
    NextMatch::second = SecondParticipant::NetworkVersus;
    NetworkGame::hosting = face_ == Face::Hosting;
    Setting::currentMode = GameModes::TimeAttack;
    // Only a joiner has typed an address, so hosting leaves the remembered one alone.
    if (!NetworkGame::hosting) UserPrefs::SetString(PrefKey::LastJoinAddress, joined_);
    Say(face_ == Face::Hosting ? hostStatus.Get() : joinStatus.Get(), "VersusPanel.Starting");
    Engine::Current().scenes().LoadSceneAsync("GameScene");
}

}  // namespace hf
