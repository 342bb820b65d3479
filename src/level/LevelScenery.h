#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

// Neighbouring levels share a look: shows the running level's scenery (sky, hills, field and props)
// and hides the other groups' ones.
class LevelScenery final : public engine::Component {
    ENGINE_COMPONENT(LevelScenery)
public:
    std::vector<engine::Ref<engine::GameObject>> variants;  // one per scenery group, in group order

protected:
    void Awake() override;
};

}  // namespace game
