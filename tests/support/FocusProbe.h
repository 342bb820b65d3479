#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace testing_support {

// What a component of the game hears of the focus and the pause, in order:
// "focus lost", "focus gained", "paused", "resumed".
class FocusProbe : public engine::Behaviour {
    ENGINE_COMPONENT(FocusProbe)
public:
    std::vector<std::string> heard;

protected:
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus ? "focus gained" : "focus lost"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};

}  // namespace testing_support
