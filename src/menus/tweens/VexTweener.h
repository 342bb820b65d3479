#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEvent.h"
#include "menus/tweens/Ease.h"

namespace engine {
class RectTransform;
}

namespace game {

enum class TweenerType { Position = 0, Scale = 1, UIPosition = 2 };

// Moves or scales its own object from a begin to a finish value along an easing curve, after a delay,
// once, repeated or looping; menu panels, buttons and badges slide or grow in with it when they appear.
class VexTweener final : public engine::Behaviour {
    ENGINE_COMPONENT(VexTweener)
public:
    TweenerType selectedType = TweenerType::Position;
    std::string ScriptName = "ScriptName";
    bool PlayTweenOnStart = true;  // while true the tween runs
    engine::Vector3 tweenBegin;
    engine::Vector3 tweenFinish;
    float timetoFinishTween = 1.0f;
    float delayTime = 0.0f;
    Ease ease = Ease::EaseOutBounce;
    bool UseSlidersForPosition = true;
    float OutX = 1.0f;
    float OutY = 1.0f;
    bool useScaleAmount = true;
    float ScaleAmount = 1.0f;
    bool loopTween = false;
    int tweenRepeatCount = 0;       // plays after the first
    float TweenRepeatDelay = 0.1f;  // least level time between two starts
    bool canDisableScript = false;
    engine::UIEvent<> onComplete;
    engine::Ref<engine::RectTransform> rect;

    float startTime = 0.0f;
    int tweenRepeat = 0;  // plays left
    int enabledCount = 0;
    float lastTime = 0.0f;
    bool canSendMessageOnComplete = false;

    // Starts a play; false when the last start was less than TweenRepeatDelay ago.
    bool StartTween();
    void RevereTween();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PrepareValues();
    void ValidateRect();
    void Apply(const engine::Vector3& value);
    void Finish();

    int subscription_ = 0;
    bool started_ = false;  // the first start is never held back
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::TweenerType> {
    static constexpr std::array values{std::pair{"Position", game::TweenerType::Position},
                                       std::pair{"Scale", game::TweenerType::Scale},
                                       std::pair{"UIPosition", game::TweenerType::UIPosition}};
};
}  // namespace engine
