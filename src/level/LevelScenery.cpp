#include "level/LevelScenery.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/GameObjectSwitch.h"
#include "engine/core/GameObject.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

namespace {

// The first level of each scenery group; a group runs up to the next one's first level.
constexpr std::array kFirstLevelOfGroup{1, 5, 10, 15};

// Levels before the first group ride in it; levels past the last group's start stay in that one.
int SceneryGroupOf(int level) {
    const auto after = std::upper_bound(kFirstLevelOfGroup.begin(), kFirstLevelOfGroup.end(), level);
    return std::max(0, static_cast<int>(after - kFirstLevelOfGroup.begin()) - 1);
}

int SceneryGroupCount() { return static_cast<int>(kFirstLevelOfGroup.size()); }

}  // namespace

ENGINE_REGISTER_COMPONENT(LevelScenery, engine::Component) {
    t.check([](const LevelScenery& scenery) {
        if (static_cast<int>(scenery.variants.size()) != SceneryGroupCount())
            throw engine::FieldsDisagree("variants", "expected one scenery for each of the " +
                                                         std::to_string(SceneryGroupCount()) + " level groups, got " +
                                                         std::to_string(scenery.variants.size()));
    });
    t.required("variants", &LevelScenery::variants);
}

void LevelScenery::Awake() {
    const int shown = SceneryGroupOf(Level_Selection::levelindex);
    // Hide first, so the shown variant's sky is the one left in the render settings.
    for (size_t group = 0; group < variants.size(); ++group)
        if (static_cast<int>(group) != shown) SetShown(variants[group], false);
    SetShown(variants[static_cast<size_t>(shown)], true);
}

}  // namespace game
