// Any packet a peer could send: the decoder refuses it with a reason or returns a message whose
// encoding is the same bytes (so no field was read outside the packet or out of its range).
#include "players/VersusWire.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto message = hf::wire::Decode(data, size, why);
    if (!message) {
        if (why.empty()) std::abort();
        return 0;
    }
    const auto again = hf::wire::Encode(*message);
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    return 0;
}
