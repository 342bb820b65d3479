#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class AudioSource;
}

namespace game {

// The menu music: kept across scene loads and silent in every gameplay scene.
// Each visit of the menu brings its own copy; the first one kept wins, so the
// music never doubles up.
class dontDestroy final : public engine::Behaviour {
    ENGINE_COMPONENT(dontDestroy)
public:
    static engine::Static<engine::Ref<dontDestroy>> kept;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> music;
};

}  // namespace game
