#include "level/Counter.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game {

engine::Static<engine::Ref<Counter>> Counter::_instance{nullptr};

ENGINE_REGISTER_COMPONENT(Counter, engine::Behaviour) {
    t.field("originalValue", &Counter::originalValue);
    t.field("countingAudioSource", &Counter::countingAudioSource);
    t.method("GetNumber", &Counter::GetNumber);
    t.method("Count", &Counter::Count);
}

namespace {

constexpr float kCountPerSecond = 350.0f;
constexpr float kCloseEnough = 0.05f;

std::string Whole(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

}  // namespace

float ParseShownNumber(const std::string& shown) {
    std::string digits;
    std::remove_copy(shown.begin(), shown.end(), std::back_inserter(digits), ',');
    size_t used = 0;
    const float value = std::stof(digits, &used);  // throws std::invalid_argument
    if (used != digits.size()) throw std::invalid_argument("not a number: \"" + shown + "\"");
    return value;
}

void Counter::Awake() {
    _instance = this;
    text = gameObject()->GetComponent<engine::Text>();
    originalText = text->text;
}

void Counter::GetNumber() {
    originalValue = ParseShownNumber(text->text);
    text->text = "0";
}

void Counter::Count() {
    if (countingAudioSource) {
        countingAudioSource->ignoreListenerPause = true;
        countingAudioSource->ignoreListenerVolume = true;
    }
    actNow = true;
}

void Counter::Update() {
    if (!actNow || endedAnimation) return;
    if (countingAudioSource && !countingAudioSource->isPlaying()) countingAudioSource->Play();
    const float step = kCountPerSecond * engine::Time::unscaledDeltaTime();
    targetValue = targetValue < originalValue ? std::min(targetValue + step, originalValue)
                                              : std::max(targetValue - step, originalValue);
    text->text = Whole(targetValue);
    if (originalValue - targetValue > kCloseEnough) return;
    if (countingAudioSource) countingAudioSource->Stop();
    text->text = Whole(originalValue);
    endedAnimation = true;
    SetEnabled(false);
}

}  // namespace game
