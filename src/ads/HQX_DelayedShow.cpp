#include "ads/HQX_DelayedShow.h"

#include "ads/HQX_AdIcon_Shower.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HQX_DelayedShow, engine::Behaviour) {}

void HQX_DelayedShow::After(float seconds, HQX_AdIcon_Shower& widget) {
    auto* waiter = engine::GameObject::Create("HQX_DelayedShow")->AddComponent<HQX_DelayedShow>();
    waiter->widget = &widget;
    waiter->seconds = seconds;
}

void HQX_DelayedShow::Start() { StartCoroutine(WaitThenShow()); }

engine::Routine HQX_DelayedShow::WaitThenShow() {
    co_await engine::WaitForSecondsRealtime{seconds};
    if (HQX_AdIcon_Shower* shower = widget.get()) shower->On_nowObject();
    engine::Destroy(gameObject());
}

}  // namespace game
