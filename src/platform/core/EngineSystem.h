#pragma once
// A platform subsystem the frame loop drives (input, physics, audio, renderer). Each overrides the
// phases it takes part in; the engine calls them in the order they were added.
namespace hf {

class GameObject;

class EngineSystem {
public:
    enum Phase : unsigned { kPollInput = 1, kFixedStep = 2, kDispatchEvents = 4, kRender = 8, kAfterFrame = 16 };

    virtual ~EngineSystem() = default;
    // The defaults do nothing but note that this system has no use for the phase, so that the frame
    // loop stops calling it there. An override therefore never calls them.
    virtual void PollInput() { Unused(kPollInput); }
    virtual void FixedStep(float /*dt*/) { Unused(kFixedStep); }      // the physics step
    virtual void DispatchEvents() { Unused(kDispatchEvents); }        // contacts and triggers of the step just taken
    virtual void Render() { Unused(kRender); }                        // render, UI, present
    virtual void AfterFrame() { Unused(kAfterFrame); }                // after end-of-frame routines (audio state, stats)
    virtual void OnObjectDestroyed(GameObject&) {}

    bool usesPhase(Phase phase) const { return !(unused_ & phase); }

private:
    friend class Engine;
    void Unused(Phase phase) {
        unused_ |= phase;
        anyNewlyUnused_ = true;
    }
    unsigned unused_ = 0;
    // Set when some system has just said it has no use for a phase: only then does the frame loop
    // look through the phase's list for those to leave out.
    static inline bool anyNewlyUnused_ = false;
};

}  // namespace hf
