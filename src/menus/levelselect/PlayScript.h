#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Statics.h"

namespace game {

// The panel menu's level map: a tap released on a level marker (a collider tagged "Level1",
// named by its level's number) starts that level.
class PlayScript final : public engine::Behaviour {
    ENGINE_COMPONENT(PlayScript)
public:
    static engine::Static<engine::Ref<PlayScript>> ins;

    // The level a marker's name gives, when it is a whole decimal number.
    static std::optional<int> MarkerLevel(std::string_view name);

    void NewLevelSeecltion();
    void Load();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
