#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Vector2.h"

namespace game {

class Level_Selection;

// Lays out one button per level from a template and hands them, with their lock overlays, to the
// level selection; placed before it on the same object, so the buttons exist when it unlocks them.
// The template's children: "Number" (the level's number), "Lock" (its overlay) and "Stars".
class LevelButtonGrid final : public engine::Behaviour {
    ENGINE_COMPONENT(LevelButtonGrid)
public:
    engine::Ref<engine::GameObject> buttonTemplate;  // inactive; copies go under its parent
    engine::Ref<Level_Selection> levelSelection;
    int levelCount = 0;
    int columns = 5;
    engine::Vector2 spacing{200.0f, 170.0f};

protected:
    void Awake() override;

private:
    void AddButton(int level);
};

}  // namespace game
