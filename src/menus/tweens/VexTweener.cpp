/*
 * Drives a tween from enabling to completion: OnEnable works out the two ends and may start a
 * play, Update turns the time since the start into an eased value, and Finish sets the end value
 * and chooses between looping, repeating and reporting. Starts on enable, by name, by reversal, by
 * loop or by repeat go through StartTween and its minimum gap. PlayTweenOnStart is both a setting
 * and the running flag that Update checks.
 */
#include "menus/tweens/VexTweener.h"

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "menus/tweens/VexEvents.h"

namespace game {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(VexTweener, engine::Behaviour) {
    t.field("selectedType", &VexTweener::selectedType);
    t.field("ScriptName", &VexTweener::ScriptName);
    t.field("PlayTweenOnStart", &VexTweener::PlayTweenOnStart);
    t.field("tweenBegin", &VexTweener::tweenBegin);
    t.field("tweenFinish", &VexTweener::tweenFinish);
    t.field("timetoFinishTween", &VexTweener::timetoFinishTween);
    t.field("delayTime", &VexTweener::delayTime);
    t.field("ease", &VexTweener::ease);
    t.field("UseSlidersForPosition", &VexTweener::UseSlidersForPosition);
    t.field("OutX", &VexTweener::OutX);
    t.field("OutY", &VexTweener::OutY);
    t.field("useScaleAmount", &VexTweener::useScaleAmount);
    t.field("ScaleAmount", &VexTweener::ScaleAmount);
    t.field("loopTween", &VexTweener::loopTween);
    t.field("tweenRepeatCount", &VexTweener::tweenRepeatCount);
    t.field("TweenRepeatDelay", &VexTweener::TweenRepeatDelay);
    t.field("canDisableScript", &VexTweener::canDisableScript);
    t.field("onComplete", &VexTweener::onComplete);
    t.field("rect", &VexTweener::rect);
    t.method("RevereTween", &VexTweener::RevereTween);
}

namespace {
// An anchored coordinate of 0 slides in from 100.
float SlideFrom(float anchored) { return anchored == 0.0f ? 100.0f : anchored; }
}  // namespace

void VexTweener::OnEnable() {
    subscription_ = VexEvents::VexTweenCall->Add([this](const std::string& sender) {
        if (sender == ScriptName) StartTween();
    });
    // Refilled only here: a count of 2 gives three plays, and a later start by name then plays
    // once until the next enable.
    tweenRepeat = tweenRepeatCount;
    PrepareValues();
    // Counted after PrepareValues, so ValidateRect sees 0 on the first enable only. Later enables
    // keep the ends instead of taking a half-moved position for the finish.
    ++enabledCount;
}

void VexTweener::OnDisable() { VexEvents::VexTweenCall->Remove(subscription_); }

void VexTweener::PrepareValues() {
    engine::Transform& own = *transform();
    // A UI object is placed by its rectangle, whatever the type says.
    if (!rect && selectedType == TweenerType::Position) rect = GetComponent<engine::RectTransform>();
    if (selectedType == TweenerType::Position && UseSlidersForPosition && !rect) {
        const Vector3 p = own.position();
        tweenFinish = p;
        tweenBegin = {p.x * OutX, p.y * OutY, 0.0f};
        own.SetPosition(tweenBegin);
    } else if (selectedType == TweenerType::Scale && useScaleAmount && !rect && enabledCount == 1) {
        tweenBegin = own.localScale() * ScaleAmount;
        tweenFinish = own.localScale();
        if (PlayTweenOnStart) own.SetLocalScale(tweenBegin);
    } else if (rect) {
        // May clear rect for a scale tween, hence the second check before the rectangle is moved.
        ValidateRect();
        if (rect) rect->anchoredPosition = {tweenBegin.x, tweenBegin.y};
    }
    if (PlayTweenOnStart) StartTween();
}

void VexTweener::ValidateRect() {
    if (enabledCount != 0 || !PlayTweenOnStart) return;
    if (selectedType == TweenerType::Scale) {
        tweenBegin = transform()->localScale() * ScaleAmount;
        tweenFinish = transform()->localScale();
        rect = nullptr;
        return;
    }
    const engine::Vector2 anchored = rect->anchoredPosition;
    tweenFinish = {anchored.x, anchored.y, 0.0f};
    // Without SlideFrom a coordinate of 0 would stay 0 whatever the factor. Resting at (0, 50)
    // with OutX -2 and OutY 1, the slide begins at (-200, 50).
    tweenBegin = {SlideFrom(anchored.x) * OutX, SlideFrom(anchored.y) * OutY, 0.0f};
}

bool VexTweener::StartTween() {
    const float levelTime = engine::Time::timeSinceLevelLoad();
    // A refused start changes nothing. With a gap of 0.1, a start at level time 5.0 turns away one
    // at 5.05.
    if (started_ && levelTime - lastTime < TweenRepeatDelay) return false;
    started_ = true;
    PlayTweenOnStart = true;
    lastTime = levelTime;
    startTime = engine::Time::time();
    canSendMessageOnComplete = true;
    return true;
}

// Plays from the old finish back to the old begin, without the delay; a second call swaps the ends
// again and runs forwards.
void VexTweener::RevereTween() {
    std::swap(tweenBegin, tweenFinish);
    delayTime = 0.0f;
    StartTween();
}

void VexTweener::Update() {
    if (!PlayTweenOnStart) return;
    const float now = engine::Time::time();
    const float motionStart = startTime + delayTime;
    // A tween of no duration is done as soon as its delay is over.
    if (now >= motionStart + timetoFinishTween) {
        Finish();
    } else if (now > motionStart) {
        // Here the elapsed time lies between 0 and a positive duration, as Evaluate requires.
        // Started at 10 with delay 0.5 and duration 1, the tween is at t = 0.5 when the clock
        // reads 11.
        Apply(Evaluate(ease, now - motionStart, tweenBegin, tweenFinish - tweenBegin, timetoFinishTween));
    }
}

void VexTweener::Finish() {
    Apply(tweenFinish);
    if (loopTween) {
        // A looping tween returns before the completion step, so it neither uses up repeats nor
        // raises onComplete.
        StartTween();
        return;
    }
    if (tweenRepeat > 0) {
        // A start the gate holds back is tried again next frame; only a play that starts uses a repeat.
        if (StartTween()) --tweenRepeat;
        return;
    }
    // Update still comes here each frame after the end, as the running flag stays set; this flag
    // limits onComplete to once per start.
    if (!canSendMessageOnComplete) return;
    canSendMessageOnComplete = false;
    onComplete.Invoke();
    if (canDisableScript && tweenRepeatCount == 0) SetEnabled(false);
}

void VexTweener::Apply(const Vector3& value) {
    if (selectedType == TweenerType::Scale)
        transform()->SetLocalScale(value);
    else if (rect)
        rect->anchoredPosition = {value.x, value.y};
    else
        transform()->SetPosition(value);
}

}  // namespace game
