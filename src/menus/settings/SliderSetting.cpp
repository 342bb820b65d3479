/*
 * Settles a slider against its stored value; the slider's own value is the fallback for GetFloat,
 * so a missing key compares equal and falls through to be stored.
 */
#include "menus/settings/SliderSetting.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Slider.h"

namespace game {

float AdoptOrSeed(std::string_view key, engine::Slider& slider) {
    const float stored = engine::PlayerPrefs::GetFloat(key, slider.value);
    if (stored != slider.value) {
        slider.SetValue(stored);
        return slider.value;
    }
    engine::PlayerPrefs::SetFloat(key, slider.value);
    return slider.value;
}

}  // namespace game
