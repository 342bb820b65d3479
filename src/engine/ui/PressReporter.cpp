#include "engine/ui/PressReporter.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(PressReporter, Behaviour) { t.field("label", &PressReporter::label); }

void PressReporter::OnPointerDown(const PointerEventData& data) { Report("pressed", data); }

void PressReporter::OnPointerUp(const PointerEventData& data) { Report("released", data); }

void PressReporter::Report(const char* what, const PointerEventData& data) {
    const std::string by = data.pointerId == 0 ? "mouse" : "touch " + std::to_string(data.pointerId);
    const std::string message = gameObject()->name + " " + what + " by " + by;
    spdlog::info("{}", message);
    if (label) label->text = message;
}

}  // namespace engine
