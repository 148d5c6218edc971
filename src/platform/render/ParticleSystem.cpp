/*
 * Runs a particle effect on the CPU and turns the live particles into quads. Simulate ages and
 * moves what is alive, drops what has died, then turns the birth rate into whole births for Emit,
 * which places them by the object's transform. BuildGeometry only reads the result and appends it
 * to a mesh. SetTime fills the system in one go instead, through the same Emit. Play, Stop and
 * emissionEnabled gate births alone, so particles already alive keep moving as long as Simulate is
 * called.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace hf {

// Built on the first call and shared by every later caller.
std::shared_ptr<const Texture> SoftDotTexture() {
    static const std::shared_ptr<const Texture> dot = [] {
        const int size = 64;
        auto t = Texture::Make("SoftDot", size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Measured from pixel centres, scaled so that the edge midpoints lie at distance
                // 1.
                const float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
                // Capped at 1 so that the corners stay at alpha 0; beyond 1 the square below would
                // rise again.
                const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
                // Halfway out, r = 0.5 gives 0.25, stored as 64 of 255.
                const float a = (1 - r) * (1 - r);
                std::uint8_t* p = t->Pixel(x, y);
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(std::lround(a * 255));
            }
        return t;
    }();
    return dot;
}

ParticleSystem::ParticleSystem() : material(Material::Make(Shading::Additive, "Particles")) { material->SetMainTexture(SoftDotTexture()); }

// The copy takes the settings and the playing state but starts with no particles, a clock at 0 and
// outside the registry. The material is shared with the original, and the seed is one higher (1
// becomes 2) so that the two don't move in step.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : ComponentOf<ParticleSystem>(o),
      emissionEnabled(o.emissionEnabled),
      rateOverTime(o.rateOverTime),
      startLifetime(o.startLifetime),
      startSpeed(o.startSpeed),
      startSize(o.startSize),
      startColor(o.startColor),
      endColor(o.endColor),
      endSizeFactor(o.endSizeFactor),
      gravity(o.gravity),
      coneAngle(o.coneAngle),
      shapeRadius(o.shapeRadius),
      worldSpace(o.worldSpace),
      playOnAwake(o.playOnAwake),
      maxParticles(o.maxParticles),
      material(o.material),
      seed(o.seed + 1),
      random_(o.seed + 1),
      playing_(o.playing_) {}

void ParticleSystem::Awake() {
    // Seeds again, so that a seed set after construction counts.
    random_.Seed(seed);
    if (playOnAwake) playing_ = true;
}

void ParticleSystem::OnEnable() { Registry<ParticleSystem>::Add(this, registered_); }
void ParticleSystem::OnDisable() { Registry<ParticleSystem>::Remove(this, registered_); }

void ParticleSystem::Play() { playing_ = true; }
void ParticleSystem::Stop() { playing_ = false; }
// The fraction of a birth still owed goes too.
void ParticleSystem::Clear() { particles_.clear(), birthDebt_ = 0; }

void ParticleSystem::SetTime(float seconds) {
    // A clock set ahead stands for a system that has been running: fill it with particles of every age.
    const float before = time_;
    time_ = std::max(0.0f, seconds);
    // Only a jump of more than half a second refills; smaller steps and steps back just set the
    // clock.
    if (time_ > before + 0.5f && playing_ && emissionEnabled) {
        particles_.clear();
        // As many as are alive at once in a steady run: 30 a second living 1 second makes 30.
        const int count = std::min(maxParticles, static_cast<int>(rateOverTime * startLifetime));
        Emit(count);
        for (std::size_t i = 0; i < particles_.size(); ++i) {
            Particle& p = particles_[i];
            // Ages spread evenly from 0 to just under a full life: with 30 particles, 0, 1/30,
            // 2/30 and so on.
            p.age = p.life * static_cast<float>(i) / static_cast<float>(std::max<std::size_t>(1, particles_.size()));
            p.position += p.velocity * p.age + 0.5f * gravity * p.age * p.age;
        }
    }
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rot = t.rotation();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction inside the cone about +y, a start point on the disc below it.
        const float a = random_.Range(0.0f, 6.2831853f);
        const float cosMax = std::cos(std::min(coneAngle, 180.0f) * kDegToRad);
        // An even draw of the cosine spreads directions evenly over the cone instead of crowding
        // them at its axis. At 180 degrees cosMax is -1, which covers the whole sphere.
        const float c = random_.Range(cosMax, 1.0f), s = std::sqrt(std::max(0.0f, 1 - c * c));
        const Vec3 local{s * std::cos(a), c, s * std::sin(a)};
        // The square root keeps the disc evenly filled: a draw of 0.25 lands at half the radius,
        // which encloses a quarter of the area.
        const float r = shapeRadius * std::sqrt(random_.Value());
        const Vec3 offset{r * std::cos(a), 0, r * std::sin(a)};
        Particle p;
        p.velocity = rot * local * random_.Range(startSpeed.x, startSpeed.y);
        // Stored in world space or in the object's own space; BuildGeometry reads worldSpace again
        // to tell which, so switching it moves the live particles.
        p.position = (worldSpace ? origin + rot * offset : offset);
        if (!worldSpace) p.velocity = local * random_.Range(startSpeed.x, startSpeed.y);
        p.age = 0;
        // Kept above zero because BuildGeometry divides by it.
        p.life = std::max(0.01f, startLifetime);
        p.size = random_.Range(startSize.x, startSize.y);
        p.spin = random_.Range(0.0f, 6.2831853f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt, float rateScale) {
    if (dt <= 0) return;
    time_ += dt;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Before the births, so that the dead free their places under maxParticles.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (playing_ && emissionEnabled && rateOverTime > 0) {
        // Carries fractions over between frames: 30 a second at 1/60 second adds 0.5, so one is
        // born every second frame. Births refused by maxParticles are not owed later.
        birthDebt_ += rateOverTime * rateScale * dt;
        const int births = static_cast<int>(birthDebt_);
        birthDebt_ -= static_cast<float>(births);
        Emit(births);
    }
}

void ParticleSystem::BuildGeometry(Vec3 right, Vec3 up, Mesh& out) const {
    const Mat4 toWorld = worldSpace ? Mat4(1) : transform().localToWorld();
    for (const Particle& p : particles_) {
        const float k = p.age / p.life;
        // Half the side, as the corners lie one axis either way from the centre.
        const float size = p.size * (1 + (endSizeFactor - 1) * k) * 0.5f;
        const Vec4 colour = startColor + (endColor - startColor) * k;
        // Only the centre goes through the transform; the object's scale leaves the sprite's size
        // alone.
        const Vec3 centre = Vec3(toWorld * Vec4(p.position, 1));
        const float cs = std::cos(p.spin) * size, sn = std::sin(p.spin) * size;
        const Vec3 ax = right * cs + up * sn, ay = up * cs - right * sn;
        // Indices count from what the mesh already holds, so several systems can share one.
        const auto base = static_cast<std::uint32_t>(out.positions.size());
        const Vec3 corners[4] = {centre - ax - ay, centre + ax - ay, centre + ax + ay, centre - ax + ay};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int i = 0; i < 4; ++i) {
            out.positions.push_back(corners[i]);
            out.normals.push_back(Vec3(0, 1, 0));
            out.uvs.push_back(uvs[i]);
            out.colors.push_back(colour);
        }
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

}  // namespace hf
