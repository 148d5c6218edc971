#pragma once
// Named layers (32 at most), as physics and cameras see them. "Default" is layer 0; the content
// declares the rest at start-up.
#include <string>
#include <string_view>

namespace hf {

class Layers {
public:
    static constexpr int kCount = 32;
    static int NameToLayer(std::string_view name);   // -1 when unknown
    static std::string_view LayerToName(int layer);  // "" when unused
    static int Define(std::string_view name);        // the layer of that name, added if new
    static void Reset();                             // back to only "Default"
};

}  // namespace hf
