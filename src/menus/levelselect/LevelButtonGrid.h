#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/math/Vector2.h"

namespace engine {
class Text;
}

namespace game {

class Level_Selection;

// Lays out one button per level from a template and hands them, with their lock overlays, to the
// level selection; placed before it on the same object, so the buttons exist when it unlocks them.
// The template's children: "Number" (the level's number), "Lock" (its overlay) and "Stars".
// More levels than fit on the screen go on pages of `rows` rows; the screen opens on the page of the
// furthest open level, and the page buttons turn the pages round.
class LevelButtonGrid final : public engine::Behaviour {
    ENGINE_COMPONENT(LevelButtonGrid)
public:
    engine::Ref<engine::GameObject> buttonTemplate;  // inactive; copies go under its parent
    engine::Ref<Level_Selection> levelSelection;
    int levelCount = 0;
    int columns = 5;
    int rows = 0;  // a page's rows; 0: one page
    engine::Vector2 spacing{200.0f, 170.0f};
    engine::Ref<engine::GameObject> pageButtons;  // shown only when there are pages
    engine::Ref<engine::Text> pageText;           // "2 / 3"

    void NextPage() { ShowPage(page_ + 1); }
    void PreviousPage() { ShowPage(page_ - 1); }

protected:
    void Awake() override;
    void Start() override;

private:
    void AddButton(int level);
    int PerPage() const;
    int PageCount() const;
    void ShowPage(int page);

    std::vector<engine::Ref<engine::GameObject>> buttons_;
    int page_ = 0;
};

}  // namespace game
