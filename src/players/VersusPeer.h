#pragma once
// The other side of a versus game as its driver sees it. A transport implements it: the computer
// opponent plays the other side on this machine; a network link would carry the same events between
// two machines. Both directions speak the same events: each side tells the other where it stands for
// a ball, each throw, each result with its score, energy level and fire, messages, bombs, and the end
// of its play.
#include "match/GameInfo.h"
#include "state/GameBonus.h"

#include <string>
#include <vector>

namespace hf {

struct VersusEvent {
    enum class Kind {
        Place,    // angle, distance: the spot of the side's next ball
        Throw,    // size, direction: a throw of the ball in its hands
        Result,   // the outcome of one of its throws, with its counters after it
        Message,  // text, toast: a line for the other side's message line
        Bomb,     // the side threw a bomb at the other
        TimeUp,   // the clock has run out: no new throws
        Done,     // the side has no ball left in flight: its play is over
    };
    Kind kind = Kind::Message;
    float angle = 0, distance = 0;
    float size = 0, direction = 0;
    int fireMode = 0;
    bool clean = false;
    GameBonus bonus = GameBonus::None;
    int point = 0, score = 0, level = 0;
    float levelCounter = 0;
    std::string text;
    bool toast = false;

    static VersusEvent Of(Kind kind) {
        VersusEvent e;
        e.kind = kind;
        return e;
    }
};

class VersusPeer {
public:
    virtual ~VersusPeer() = default;
    // The game begins, as recorded in `game`.
    virtual void Begin(const GameInfo& game) = 0;
    // What this side did.
    virtual void Tell(const VersusEvent& event) = 0;
    // What the other side did since the last call, in order; `now` is the game clock.
    virtual void Poll(float now, std::vector<VersusEvent>& out) = 0;
    // Whether the other side is there to play: one on another machine is not until the two have met.
    virtual bool Ready() { return true; }
    // The other side has gone (or was refused) and will say nothing more; LostKey is the catalogue key
    // of the line that tells the player why.
    virtual bool Lost() const { return false; }
    // The two sides never met: why, as the run's end reason ("nobodyJoined": a hosted game nobody
    // joined in time; "noGameToJoin": no game answered the joiner); nothing when they did.
    virtual std::string NeverMet() const { return {}; }
    virtual const std::string& LostKey() const {
        static const std::string none;
        return none;
    }
    // What the results call each side: "player" and "opponent" on one machine.
    virtual std::string SideName(bool mine) const { return mine ? "player" : "opponent"; }
    // The game is over: a transport says goodbye, after what it has sent has been delivered.
    virtual void Close() {}
};

}  // namespace hf
