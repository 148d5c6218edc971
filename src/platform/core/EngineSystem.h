#pragma once
// A platform subsystem the frame loop drives (input, physics, audio, renderer). Each overrides the
// phases it takes part in; the engine calls every system in every phase, in the order they were added.
namespace hf {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PollInput() {}
    virtual void FixedStep(float /*dt*/) {}  // the physics step
    virtual void DispatchEvents() {}         // contacts and triggers of the step just taken
    virtual void Render() {}                 // render, UI, present
    virtual void AfterFrame() {}             // after end-of-frame routines (audio state, stats)
    virtual void OnObjectDestroyed(GameObject&) {}
};

}  // namespace hf
