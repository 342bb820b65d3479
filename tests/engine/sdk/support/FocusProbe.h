#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"

namespace sdk_testing {

// The focus changes a component of the game hears, in order.
class FocusProbe : public engine::Behaviour {
    ENGINE_COMPONENT(FocusProbe)
public:
    std::vector<bool> heard;

protected:
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus); }
};

}  // namespace sdk_testing
