/*
 * Shows one scenery variant, chosen by the running level's group, and hides the rest when the
 * component wakes. A check registered with the component ties the number of variants to the group
 * table, which Awake depends on when it indexes the list.
 */
#include "level/LevelScenery.h"

#include <string>

#include "common/GameObjectSwitch.h"
#include "common/LevelRules.h"
#include "engine/core/GameObject.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

namespace {

int SceneryGroupCount() { return static_cast<int>(rules::kFirstLevelOfSceneryGroup.size()); }

}  // namespace

ENGINE_REGISTER_COMPONENT(LevelScenery, engine::Component) {
    // A group added to the rules table makes a scene with the old number of variants fail here,
    // rather than index past the list in Awake.
    t.check([](const LevelScenery& scenery) {
        if (static_cast<int>(scenery.variants.size()) != SceneryGroupCount())
            throw engine::FieldsDisagree("variants", "expected one scenery for each of the " +
                                                         std::to_string(SceneryGroupCount()) + " level groups, got " +
                                                         std::to_string(scenery.variants.size()));
    });
    t.required("variants", &LevelScenery::variants);
}

void LevelScenery::Awake() {
    const int shown = rules::SceneryGroupOf(Level_Selection::levelindex);
    // Hide first, so the shown variant's sky is the one left in the render settings.
    for (size_t group = 0; group < variants.size(); ++group)
        if (static_cast<int>(group) != shown) SetShown(variants[group], false);
    SetShown(variants[static_cast<size_t>(shown)], true);
}

}  // namespace game
