#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace game {

// The level-selection screen: a button per level, open up to the level after the highest completed one.
class Level_Selection final : public engine::Behaviour {
    ENGINE_COMPONENT(Level_Selection)
public:
    static engine::Static<int> levelindex;  // 1-based; 0 before any choice

    std::vector<engine::Ref<engine::GameObject>> locks;  // one per level button, in level order
    std::vector<engine::Ref<engine::Button>> levels;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::AudioSource> mainmenumusic;
    engine::Ref<engine::AudioSource> buttonsound;

    void levelSelection(int levelnum);
    void GoToGame();
    void back();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void UnlockLevels();
};

}  // namespace game
