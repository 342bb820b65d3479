#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationFile.h"
#include "engine/anim/Pose.h"

namespace engine {

enum class ParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

// One test of a transition against a parameter.
struct TransitionCondition {
    enum class Test { TriggerSet, Equals, NotEquals, Greater, Less };
    int parameter = -1;
    Test test = Test::TriggerSet;
    float value = 0;  // bools compare as 0 or 1
};

struct StateTransition {
    int to = -1;
    std::vector<TransitionCondition> conditions;  // all must hold
    std::optional<float> exitTime;                // in plays of the state: 1 = at its end
    float duration = 0;                           // seconds of cross-fade
};

// A clip with the controller's slot of each of its tracks.
struct SlottedClip {
    AnimationClip clip;
    std::vector<int> slots;
};

// A pose chosen by a float parameter: motions sorted by threshold, the pose
// between two neighbours interpolated.
struct BlendMotion {
    float threshold = 0;
    SlottedClip motion;
};

struct AnimatorState {
    std::string name;
    float speed = 1;
    SlottedClip motion;              // a plain state
    int blendParameter = -1;         // a blend state: the float that chooses
    std::vector<BlendMotion> blend;  // ... and its motions
    std::vector<StateTransition> transitions;

    bool isBlend() const { return blendParameter >= 0; }
};

struct AnimatorLayer {
    std::string name;
    float weight = 1;  // layers above the first lay their pose over the ones below
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<StateTransition> fromAnyState;

    int FindState(std::string_view name) const;
};

// A content file describing an Animator's parameters, layers and states;
// shared (read-only) by every Animator that uses it.
class AnimatorController {
public:
    std::string name;  // its content path
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    PropertyTable properties;  // everything any state animates

    int FindParameter(std::string_view parameter) const;

    // "animations/rig.json", loaded once per application. Throws ContentError.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    static AnimatorController Parse(const JsonAt& json);
};

template <>
struct FieldTraits<std::shared_ptr<const AnimatorController>> : AnimationFileField<AnimatorController> {};

}  // namespace engine
