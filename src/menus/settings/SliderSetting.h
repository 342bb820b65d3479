#pragma once

#include <string_view>

namespace engine {
class Slider;
}

namespace game {

// The volume a slider stands for: a stored value that differs from the slider's (a stored 0.0 too) moves
// the slider; otherwise the slider's value is stored, so the key exists from then on.
float AdoptOrSeed(std::string_view key, engine::Slider& slider);

}  // namespace game
