#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

// The scenery group a level belongs to: neighbouring levels share a look. Levels before the first
// group ride in it, levels past the last group's start stay in that one.
int SceneryGroupOf(int level);
int SceneryGroupCount();

// Shows the running level's scenery (sky, hills, field and props) and hides the other groups' ones.
class LevelScenery final : public engine::Component {
    ENGINE_COMPONENT(LevelScenery)
public:
    std::vector<engine::Ref<engine::GameObject>> variants;  // one per scenery group, in group order

protected:
    void Awake() override;
};

}  // namespace game
