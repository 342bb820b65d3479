#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Text;

// Says which pointer pressed its element ("Throttle pressed by touch 2"),
// in the log and in an optional label: for test scenes and input checks.
class PressReporter final : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
    ENGINE_COMPONENT(PressReporter)
public:
    Ref<Text> label;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

private:
    void Report(const char* what, const PointerEventData& data);
};

}  // namespace engine
