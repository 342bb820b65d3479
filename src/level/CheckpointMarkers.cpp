#include "level/CheckpointMarkers.h"

#include <algorithm>
#include <exception>

#include "common/Required.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "level/GameManager.h"

namespace game {

int ColourCheckpointMarkers(GameManager& manager, int upTo) {
    const engine::Ref<engine::Slider>* markers[] = {&manager.checkpoint1, &manager.checkpoint2, &manager.checkpoint3,
                                                    &manager.checkpoint4, &manager.checkpoint5};
    int last = 0;
    for (int k = 1; k <= std::min(upTo, 5); ++k) {
        try {
            engine::Slider& marker = **markers[k - 1];
            engine::RectTransform& flag = *marker.handleRect;
            Required(flag.gameObject()->GetComponent<engine::Graphic>(), "the marker's image").color =
                engine::Color::green();
            last = k;
        } catch (const std::exception& e) {
            engine::Debug::Log(std::string("checkpoint marker ") + std::to_string(k) + ": " + e.what());
        }
    }
    return last;
}

}  // namespace game
