#pragma once
// A fingerprint of a whole run, folded in after every frame: each object's name, active flag and local
// position, rotation and scale, bit for bit, in the order the objects were made. Two runs with the
// same hash posed every object the same in every frame; a change meant to leave the game as it was
// (a refactoring, a faster path) is checked by comparing it (`--state-hash`, scripts/compare).
#include <cstdint>
#include <string>

namespace hf {

class Engine;

class StateHash {
public:
    void FoldFrame(const Engine& engine);
    std::string hex() const;

private:
    void Mix(const void* data, std::size_t size);
    std::uint64_t hash_ = 1469598103934665603ull;  // FNV-1a, 64 bits
};

}  // namespace hf
