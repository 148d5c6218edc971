#include "players/RecordedOpponent.h"

#include "platform/core/Log.h"
#include "platform/input/GameRecords.h"
#include "players/VersusRecord.h"
#include "state/SecondParticipant.h"

namespace hf {

bool RecordedOpponent::Ready() {
    // As the live side, which listens here only until the other side's hello has come.
    if (!lost_ && !heardHello_) TakeDue();
    return heardHello_ && !lost_;
}

void RecordedOpponent::Poll(float, std::vector<VersusEvent>& out) {
    if (!lost_) TakeDue();
    for (; !received_.empty(); received_.pop_front()) out.push_back(received_.front());
}

std::string RecordedOpponent::NeverMet() const { return lost_ ? versusrecord::NeverMetReason(lostKey_) : std::string(); }

std::string RecordedOpponent::SideName(bool mine) const { return hosting_ == mine ? "host" : "joiner"; }

void RecordedOpponent::TakeDue() {
    for (const std::string& data : GameRecords::TakeDue(NetworkGame::kPeerRecordTag)) {
        // A replay that is recorded again keeps the other side too.
        GameRecords::Keep(NetworkGame::kPeerRecordTag, data);
        std::string why;
        const auto entry = versusrecord::Parse(data, why);
        if (!entry || lost_) continue;  // read once already, when the command line was checked
        if (const auto* end = std::get_if<versusrecord::End>(&*entry)) {
            if (end->level == versusrecord::End::Level::Error) Log::Error("{}", end->logLine);
            if (end->level == versusrecord::End::Level::Warning) Log::Warning("{}", end->logLine);
            lost_ = true;
            lostKey_ = end->key;
            continue;
        }
        const auto& message = std::get<wire::Message>(*entry);
        if (std::holds_alternative<wire::Hello>(message)) heardHello_ = true;
        if (const auto* event = std::get_if<VersusEvent>(&message)) received_.push_back(*event);
    }
}

}  // namespace hf
