/*
 * Keeps one table of layer names in which the index is the layer number and an empty string marks
 * a free slot.
 */
#include "platform/core/Layers.h"

#include "platform/core/Log.h"

#include <array>

namespace hf {
namespace {
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names{"Default"};
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    const auto& n = Names();
    for (int i = 0; i < kCount; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Names()[layer];
}

// Safe to repeat: after a reset, defining "Ball" gives 1, and defining it again finds 1. With all
// slots taken it logs an error and falls back to layer 0.
int Layers::Define(std::string_view name) {
    if (int existing = NameToLayer(name); existing >= 0) return existing;
    auto& n = Names();
    for (int i = 1; i < kCount; ++i)
        if (n[i].empty()) {
            n[i] = name;
            return i;
        }
    Log::Error("no free layer for \"{}\"", name);
    return 0;
}

void Layers::Reset() {
    auto& n = Names();
    for (auto& s : n) s.clear();
    n[0] = "Default";
}

}  // namespace hf
