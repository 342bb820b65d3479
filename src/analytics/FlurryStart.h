#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace game {

// Starts the Flurry session and records its two test events.
class FlurryStart : public engine::Behaviour {
    ENGINE_COMPONENT(FlurryStart)
public:
    // Setting "analytics.flurry.apiKey"; never logged.
    std::string FLURRY_API_KEY;

protected:
    void Awake() override;
    void Start() override;

private:
    std::string testEvent_, timedTestEvent_;  // settings too
};

}  // namespace game
