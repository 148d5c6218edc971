#pragma once
// The other side of a network match as a recording kept it: the messages it sent and its end, each
// at the frame this game took it in (see VersusRecord.h). It hands them to the driver at the same
// calls and frames the live link did, so a recorded match replays headless, without any network, to
// the same report; it says the same log lines the live side said. What this side does is in the
// recording's input, and goes nowhere.
#include "players/VersusPeer.h"

#include <deque>
#include <string>

namespace hf {

class RecordedOpponent final : public VersusPeer {
public:
    explicit RecordedOpponent(bool hosting) : hosting_(hosting) {}

    bool Ready() override;
    void Begin(const GameInfo&) override {}
    void Tell(const VersusEvent&) override {}
    void Poll(float now, std::vector<VersusEvent>& out) override;
    bool Lost() const override { return lost_; }
    std::string NeverMet() const override;
    const std::string& LostKey() const override { return lostKey_; }
    std::string SideName(bool mine) const override;

private:
    void TakeDue();

    bool hosting_;
    bool heardHello_ = false, lost_ = false;
    std::string lostKey_;
    std::deque<VersusEvent> received_;
};

}  // namespace hf
