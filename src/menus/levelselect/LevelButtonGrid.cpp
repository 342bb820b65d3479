#include "menus/levelselect/LevelButtonGrid.h"

#include <string>

#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/levelselect/LevelStars.h"
#include "menus/levelselect/Level_Selection.h"

namespace game {

ENGINE_REGISTER_COMPONENT(LevelButtonGrid, engine::Behaviour) {
    t.required("buttonTemplate", &LevelButtonGrid::buttonTemplate);
    t.required("levelSelection", &LevelButtonGrid::levelSelection);
    t.field("levelCount", &LevelButtonGrid::levelCount, {0});
    t.field("columns", &LevelButtonGrid::columns, {1});
    t.field("spacing", &LevelButtonGrid::spacing);
}

void LevelButtonGrid::Awake() {
    if (!buttonTemplate || !levelSelection) return;
    for (int level = 1; level <= levelCount; ++level) AddButton(level);
}

void LevelButtonGrid::AddButton(int level) {
    engine::GameObject& button = *engine::Instantiate(*buttonTemplate, buttonTemplate->transform()->parent());
    button.name = "Level" + std::to_string(level);
    const int index = level - 1;
    if (auto* rect = button.GetComponent<engine::RectTransform>())
        rect->anchoredPosition += engine::Vector2{spacing.x * static_cast<float>(index % columns),
                                                  -spacing.y * static_cast<float>(index / columns)};
    if (engine::Transform* number = button.transform()->Find("Number"))
        if (auto* text = number->gameObject()->GetComponent<engine::Text>()) text->text = std::to_string(level);
    if (auto* stars = button.GetComponent<LevelStars>()) stars->level = level;
    auto* press = button.GetComponent<engine::Button>();
    if (press) {
        press->interactable = false;  // locked until the level selection opens it
        press->onClick.AddListener([selection = levelSelection, level] {
            if (selection) selection->levelSelection(level);
        });
    }
    engine::Transform* lock = button.transform()->Find("Lock");
    levelSelection->levels.emplace_back(press);
    levelSelection->locks.emplace_back(lock ? lock->gameObject() : nullptr);
    button.SetActive(true);
}

}  // namespace game
