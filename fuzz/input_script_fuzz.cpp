// The input-script parser on arbitrary text: it never crashes, and every event of a script it
// accepts formats back into a line that it reads again as the same event (what --record writes
// must replay).
#include "platform/input/InputScript.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hf;
    InputScript script;
    std::string error;
    if (!ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size), script, error)) {
        if (error.rfind("line ", 0) != 0) std::abort();  // every refusal names its line
        return 0;
    }
    for (const ScriptAction& a : script.actions) {
        if (a.kind != ScriptAction::Kind::Event || !a.frame) continue;
        const std::string line = FormatEventLine(*a.frame, a.event);
        InputScript again;
        if (!ParseInputScript(line, again, error) || again.actions.size() != 1) std::abort();
        const ScriptAction& b = again.actions[0];
        if (b.event.type != a.event.type || b.event.id != a.event.id || b.event.key != a.event.key ||
            b.event.position != a.event.position || b.event.value != a.event.value || b.frame != a.frame)
            std::abort();
    }
    return 0;
}
