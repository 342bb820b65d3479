// Input scripts come from the command line: parsing never crashes, and a script that parses keeps
// its promise that time never goes backwards.
#include <cstdlib>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::InputScript script;
    try {
        script = engine::ParseInputScript({reinterpret_cast<const char*>(data), size});
    } catch (const engine::InputScriptError&) {
        return 0;
    }
    for (std::size_t i = 1; i < script.steps.size(); ++i)
        if (script.steps[i].time < script.steps[i - 1].time) std::abort();
    return 0;
}
