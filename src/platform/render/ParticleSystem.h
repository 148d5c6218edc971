#pragma once
// Camera-facing sprites born at a rate from a cone (or a sphere) around the object, moved by their
// speed and gravity, growing or shrinking and fading over their life. Simulated on the scaled clock
// once a frame by the renderer (a paused game freezes them); in a headless run nothing simulates and
// only the switches below keep their state. Each system draws from a generator of its own.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderRegistry.h"

#include <memory>
#include <vector>

namespace hf {

// A round spot that fades to nothing at its edge: what a particle looks like unless its material
// says otherwise.
std::shared_ptr<const Texture> SoftDotTexture();

class ParticleSystem final : public ComponentOf<ParticleSystem> {
public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);

    // Switches the game uses.
    void Play();   // starts emitting (and simulating)
    void Stop();   // stops emitting; live particles play out
    void Clear();  // removes every live particle
    bool isPlaying() const { return playing_; }
    bool emissionEnabled = true;  // the emission module: off, a playing system births nothing
    float rateOverTime = 30;      // particles per second
    float startLifetime = 1;      // seconds
    // The system's clock; setting it far ahead makes a looping effect look as if it had long run.
    float time() const { return time_; }
    void SetTime(float seconds);

    // Look.
    Vec2 startSpeed{1, 2};       // range
    Vec2 startSize{0.2f, 0.4f};  // range, metres
    Vec4 startColor{1};
    Vec4 endColor{1, 1, 1, 0};  // colour at the end of a life (lerped from startColor)
    float endSizeFactor = 1;    // size at the end of a life, as a factor of the start size
    Vec3 gravity{0};            // metres per second squared, world space
    float coneAngle = 15;       // degrees about the object's up (+y); 180 = every direction
    float shapeRadius = 0.1f;   // births spread over a disc (or ball) of this radius
    bool worldSpace = true;     // particles stay where they were born when the object moves
    bool playOnAwake = true;
    int maxParticles = 400;
    std::shared_ptr<Material> material;
    std::uint64_t seed = 1;

    // Advances the simulation by `dt` seconds (`rateScale` scales the birth rate: low quality halves it).
    void Simulate(float dt, float rateScale = 1);
    // Camera-facing quads of the live particles, in world space.
    void BuildGeometry(Vec3 cameraRight, Vec3 cameraUp, Mesh& out) const;
    std::size_t particleCount() const { return particles_.size(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position, velocity;
        float age, life, size, spin;
    };
    void Emit(int count);
    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0;
    float birthDebt_ = 0;
    bool playing_ = false;
    RegisteredFlag registered_;
};

}  // namespace hf
