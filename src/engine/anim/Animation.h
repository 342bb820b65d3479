#pragma once

#include <array>
#include <memory>
#include <utility>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Pose.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {

// How a legacy Animation goes on at the end of its clip. Default follows the
// clip's own "loop"; Once stops on the last pose; ClampForever holds the last
// pose and counts as playing.
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

template <>
struct EnumNames<WrapMode> {
    static constexpr std::array values{std::pair{"Default", WrapMode::Default}, std::pair{"Once", WrapMode::Once},
                                       std::pair{"Loop", WrapMode::Loop}, std::pair{"PingPong", WrapMode::PingPong},
                                       std::pair{"ClampForever", WrapMode::ClampForever}};
};

// Plays one clip file on its object, on game time: the old single-clip
// component, for props that only ever do one thing.
class Animation final : public Behaviour {
    ENGINE_COMPONENT(Animation)
public:
    std::shared_ptr<const AnimationClip> clip;  // written in content as a path, "animations/totem.json"
    bool playAutomatically = true;              // plays whenever the component is enabled
    WrapMode wrapMode = WrapMode::Default;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool Loops() const;
    float ClipTime() const;

    std::shared_ptr<const AnimationClip> bound_;
    std::vector<int> slots_;
    BoundProperties properties_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
