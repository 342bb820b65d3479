#pragma once

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/RecordFields.h"

namespace game {

class VexTweener;

// The tweens of one menu, played together by the menu's name.
struct MenuTween {
    std::string MenuName;
    std::vector<engine::Ref<VexTweener>> tweens;

    // Each tween plays back towards where it began.
    void PlayTween() const;
};

// Plays the groups whose menu name contains the text raised on VexEvents.PlayMenuTween.
class MenusTweenHolder final : public engine::Behaviour {
    ENGINE_COMPONENT(MenusTweenHolder)
public:
    std::vector<MenuTween> MenuTweens;

    void PlayMenuTween(const std::string& sender);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = 0;
};

}  // namespace game

namespace engine {
template <>
struct RecordFields<game::MenuTween> {
    static constexpr auto list() {
        return std::tuple{std::pair{"MenuName", &game::MenuTween::MenuName},
                          std::pair{"tweens", &game::MenuTween::tweens}};
    }
};
}  // namespace engine
