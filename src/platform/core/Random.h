#pragma once
// One seedable generator for the game. Float ranges include both ends; integer ranges exclude the
// top. Procedural content uses generators of its own (seeded per asset), never this one, so that
// making art cannot change a match.
#include <cstdint>

namespace hf {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint64_t NextU64();
    float Value();                      // [0, 1], both ends included
    float Range(float min, float max);  // [min, max]
    int Range(int min, int max);        // [min, max); returns min when max <= min

    static Random& Game();  // the game's generator, seeded from --seed

private:
    std::uint64_t state_[2];
};

}  // namespace hf
