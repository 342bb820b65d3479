#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

// Counts the number on its text up from zero, on the real clock so that it
// also runs while the game is paused, with an optional ticking sound.
class Counter final : public engine::Behaviour {
    ENGINE_COMPONENT(Counter)
public:
    static engine::Static<engine::Ref<Counter>> _instance;  // the last counter that woke

    engine::Ref<engine::Text> text;
    std::string originalText;
    float originalValue = 0.0f;  // where the count ends
    float targetValue = 0.0f;    // what it shows now
    bool actNow = false;
    bool endedAnimation = false;
    engine::Ref<engine::AudioSource> countingAudioSource;

    // Takes the shown number as the target and shows 0.
    void GetNumber();
    void Count();

protected:
    void Awake() override;
    void Update() override;
};

// The number a text shows; thousands separators are allowed. Throws
// std::invalid_argument when it is not a number.
float ParseShownNumber(const std::string& shown);

}  // namespace game
