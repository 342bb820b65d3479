/*
 * Builds the level buttons from a template and spreads them over pages. Awake makes a locked
 * button for each level and appends it and its overlay to the level selection's lists, which that
 * component's OnEnable goes through to unlock. Start then reads which buttons have become
 * interactable and opens the page of the furthest one. ShowPage shows the buttons of one page and
 * wraps at both ends.
 */
#include "menus/levelselect/LevelButtonGrid.h"

#include <algorithm>
#include <string>

#include "common/GameObjectSwitch.h"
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
    t.field("rows", &LevelButtonGrid::rows, {0});
    t.field("spacing", &LevelButtonGrid::spacing);
    t.field("pageButtons", &LevelButtonGrid::pageButtons);
    t.field("pageText", &LevelButtonGrid::pageText);
    t.method("NextPage", &LevelButtonGrid::NextPage);
    t.method("PreviousPage", &LevelButtonGrid::PreviousPage);
}

void LevelButtonGrid::Awake() {
    if (!buttonTemplate || !levelSelection) return;
    for (int level = 1; level <= levelCount; ++level) AddButton(level);
}

void LevelButtonGrid::Start() {
    SetShown(pageButtons, PageCount() > 1);
    int furthestOpen = 0;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        const auto* press = buttons_[i] ? buttons_[i]->GetComponent<engine::Button>() : nullptr;
        // A later open button overwrites an earlier one, so the last wins; with none open, 0 leads
        // to the first page.
        if (press && press->interactable) furthestOpen = static_cast<int>(i);
    }
    // With 15 buttons a page, index 17 gives page 1, the second one.
    ShowPage(furthestOpen / PerPage());
}

// Without a row limit all levels share one page; the max keeps this at 1 with no levels, since it
// is used as a divisor.
int LevelButtonGrid::PerPage() const { return rows > 0 ? rows * columns : std::max(levelCount, 1); }

// Rounds up: 31 levels at 15 a page give 45 / 15 = 3 pages.
int LevelButtonGrid::PageCount() const { return std::max((levelCount + PerPage() - 1) / PerPage(), 1); }

void LevelButtonGrid::ShowPage(int page) {
    const int count = PageCount();
    // Wraps both ways: of 3 pages, -1 becomes (-1 + 3) % 3 = 2, and 3 becomes 0.
    page_ = (page % count + count) % count;
    for (size_t i = 0; i < buttons_.size(); ++i) SetShown(buttons_[i], static_cast<int>(i) / PerPage() == page_);
    if (pageText) pageText->text = std::to_string(page_ + 1) + " / " + std::to_string(count);
}

void LevelButtonGrid::AddButton(int level) {
    engine::GameObject& button = *engine::Instantiate(*buttonTemplate, buttonTemplate->transform()->parent());
    button.name = "Level" + std::to_string(level);
    // The index within the page, so that each page starts again at the template's place: at 15 a
    // page, level 16 gets index 0.
    const int index = (level - 1) % PerPage();
    // With 5 columns, index 7 lands in column 2 of row 1; y is negative because rows go downwards.
    if (auto* rect = button.GetComponent<engine::RectTransform>())
        rect->anchoredPosition += engine::Vector2{spacing.x * static_cast<float>(index % columns),
                                                  -spacing.y * static_cast<float>(index / columns)};
    if (engine::Transform* number = button.transform()->Find("Number"))
        if (auto* text = number->gameObject()->GetComponent<engine::Text>()) text->text = std::to_string(level);
    // Must come before SetActive below, as LevelStars reads its level when it is enabled.
    if (auto* stars = button.GetComponent<LevelStars>()) stars->level = level;
    auto* press = button.GetComponent<engine::Button>();
    if (press) {
        press->interactable = false;  // locked until the level selection opens it
        press->onClick.AddListener([selection = levelSelection, level] {
            if (selection) selection->levelSelection(level);
        });
    }
    engine::Transform* lock = button.transform()->Find("Lock");
    // Both lists get an entry even when the button or lock is missing, so that the same index
    // keeps meaning the same level.
    levelSelection->levels.emplace_back(press);
    levelSelection->locks.emplace_back(lock ? lock->gameObject() : nullptr);
    button.SetActive(true);
    buttons_.emplace_back(&button);
}

}  // namespace game
