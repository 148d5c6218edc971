#pragma once
// The main menu's Versus panel, opened from the modes page. Its first face offers the three ways to
// play a versus match: against the computer, hosting a game on this machine, or joining one on
// another. Hosting shows the addresses (and the port) to give the other player and waits for them;
// joining asks for the host's address in a text field, filled with the last one a game was met at.
// Once the two games have met the network match begins, as it does from --host and --join. What goes
// wrong (the port in use, an address that is no address, nobody answering, a game of another version)
// is said on the panel, and what was typed stays. Back leaves a wait, then the face, then the panel.
#include "menus/VersusLobby.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusScope.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

#include <memory>

namespace hf {

class VersusPage : public BehaviourOf<VersusPage> {
public:
    enum class Face { Choices, Hosting, Joining };

    Ref<GameObject> choicesFace, hostingFace, joiningFace;
    Ref<FocusScope> choicesScope, joiningScope;
    Ref<Label> choicesMessage;  // why a choice cannot be made now (the training comes first)
    Ref<Label> hostAddresses;   // the addresses to give, one a line, each with the port
    Ref<Label> hostStatus;      // waiting, or what went wrong
    Ref<Label> hostCancelLabel;
    Ref<TextField> addressField;
    Ref<Label> joinStatus;  // joining, or what went wrong
    std::shared_ptr<VersusLobby> lobby;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnHostClicked();
    void OnJoinClicked();
    // The field's submit and the JOIN button beside it.
    void OnJoinSubmit();
    // Back on the hosting face (CANCEL) and on the joining face: ends a wait; else back to the choices.
    void OnFaceBack();

    Face face() const { return face_; }
    bool waiting() const { return waiting_; }

    const OperationTable& Operations() const override;
    void VisitRefs(RefVisitor& v) override;

private:
    void Show(Face face);
    void StopWaiting();
    void Failed(const std::string& key);
    void StartMatch();
    // Says `key` (and a second line when given) on the face's status line.
    void Say(Label* line, const std::string& key, const std::string& detail = {});
    // Network play comes after the training match: false (and says so) while it is still to be played.
    bool TrainingDone();

    Face face_ = Face::Choices;
    bool waiting_ = false;
    std::string joined_;  // the address of the game being joined, as typed
};

}  // namespace hf
