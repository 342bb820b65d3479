/*
 * Names the curves a tween can follow, declares their evaluation for floats and for vectors, and
 * lists their names as text for the engine's reflection. A caller passes a start, a change and a
 * duration rather than two ends: VexTweener hands over its finish minus its begin as the change.
 * The enum, its count and the name list repeat the same set of curves, so a new curve has to be
 * entered in all three.
 */
#pragma once

#include <array>
#include <utility>

#include "engine/core/ReflectionBuilder.h"
#include "engine/math/Vector3.h"

namespace game {

// The easing curves of the menu tweens; each family in the order EaseIn, EaseOut, EaseInOut, EaseOutIn.
// One family per line.
// clang-format off
enum class Ease {
    // Linear belongs to no family and takes 0, so a family's first value is 1 + 4 * its row, with
    // rows counted from 0. Sine is row 4: EaseInSine is 17 and EaseInOutSine 19. Ten rows of four
    // plus Linear make the 41 of kEaseCount.
    Linear,
    // By the usual definitions In starts slowly, Out ends slowly, and InOut and OutIn join the two
    // halves. Quad to Quint raise the time fraction to the powers 2 to 5: at half time EaseInQuad
    // has covered 1/4 of the change, EaseInQuint 1/32.
    EaseInQuad, EaseOutQuad, EaseInOutQuad, EaseOutInQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic, EaseOutInCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart, EaseOutInQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint, EaseOutInQuint,
    EaseInSine, EaseOutSine, EaseInOutSine, EaseOutInSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo, EaseOutInExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc, EaseOutInCirc,
    // Elastic and Back, as usually defined, leave the range between b and b + c on the way, so the
    // tweened value must tolerate it: a scale growing from 0 with EaseInBack first dips below 0.
    EaseInElastic, EaseOutElastic, EaseInOutElastic, EaseOutInElastic,
    EaseInBack, EaseOutBack, EaseInOutBack, EaseOutInBack,
    EaseInBounce, EaseOutBounce, EaseInOutBounce, EaseOutInBounce,
};
// clang-format on
inline constexpr int kEaseCount = 41;

// The value at time t of a curve from b changing by c over the duration d (d > 0; t in [0, d]).
float Evaluate(Ease ease, float t, float b, float c, float d);
// Component by component.
engine::Vector3 Evaluate(Ease ease, float t, const engine::Vector3& b, const engine::Vector3& c, float d);

}  // namespace game

namespace engine {
// A specialisation has to stand in the namespace of its primary template, hence the switch from
// game to engine.
template <>
struct EnumNames<game::Ease> {
    using E = game::Ease;
    // Size and element type are deduced. Each pair turns its literal into a const char*, so names
    // of different lengths still share the one element type the deduction needs. The size follows
    // the entries, not kEaseCount, so a forgotten curve still compiles.
    static constexpr std::array values{std::pair{"Linear", E::Linear},
                                       std::pair{"EaseInQuad", E::EaseInQuad},
                                       std::pair{"EaseOutQuad", E::EaseOutQuad},
                                       std::pair{"EaseInOutQuad", E::EaseInOutQuad},
                                       std::pair{"EaseOutInQuad", E::EaseOutInQuad},
                                       std::pair{"EaseInCubic", E::EaseInCubic},
                                       std::pair{"EaseOutCubic", E::EaseOutCubic},
                                       std::pair{"EaseInOutCubic", E::EaseInOutCubic},
                                       std::pair{"EaseOutInCubic", E::EaseOutInCubic},
                                       std::pair{"EaseInQuart", E::EaseInQuart},
                                       std::pair{"EaseOutQuart", E::EaseOutQuart},
                                       std::pair{"EaseInOutQuart", E::EaseInOutQuart},
                                       std::pair{"EaseOutInQuart", E::EaseOutInQuart},
                                       std::pair{"EaseInQuint", E::EaseInQuint},
                                       std::pair{"EaseOutQuint", E::EaseOutQuint},
                                       std::pair{"EaseInOutQuint", E::EaseInOutQuint},
                                       std::pair{"EaseOutInQuint", E::EaseOutInQuint},
                                       std::pair{"EaseInSine", E::EaseInSine},
                                       std::pair{"EaseOutSine", E::EaseOutSine},
                                       std::pair{"EaseInOutSine", E::EaseInOutSine},
                                       std::pair{"EaseOutInSine", E::EaseOutInSine},
                                       std::pair{"EaseInExpo", E::EaseInExpo},
                                       std::pair{"EaseOutExpo", E::EaseOutExpo},
                                       std::pair{"EaseInOutExpo", E::EaseInOutExpo},
                                       std::pair{"EaseOutInExpo", E::EaseOutInExpo},
                                       std::pair{"EaseInCirc", E::EaseInCirc},
                                       std::pair{"EaseOutCirc", E::EaseOutCirc},
                                       std::pair{"EaseInOutCirc", E::EaseInOutCirc},
                                       std::pair{"EaseOutInCirc", E::EaseOutInCirc},
                                       std::pair{"EaseInElastic", E::EaseInElastic},
                                       std::pair{"EaseOutElastic", E::EaseOutElastic},
                                       std::pair{"EaseInOutElastic", E::EaseInOutElastic},
                                       std::pair{"EaseOutInElastic", E::EaseOutInElastic},
                                       std::pair{"EaseInBack", E::EaseInBack},
                                       std::pair{"EaseOutBack", E::EaseOutBack},
                                       std::pair{"EaseInOutBack", E::EaseInOutBack},
                                       std::pair{"EaseOutInBack", E::EaseOutInBack},
                                       std::pair{"EaseInBounce", E::EaseInBounce},
                                       std::pair{"EaseOutBounce", E::EaseOutBounce},
                                       std::pair{"EaseInOutBounce", E::EaseInOutBounce},
                                       std::pair{"EaseOutInBounce", E::EaseOutInBounce}};
};
}  // namespace engine
