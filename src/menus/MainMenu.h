#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Statics.h"

namespace game {

class MediationHandler;

// The main menu. For now only the switches and choices the gameplay scene reads.
class MainMenu final : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenu)
public:
    static engine::Static<bool> musiconoff;
    static engine::Static<bool> soundonoff;
    static engine::Static<bool> isLaunch;
    static engine::Static<bool> animationend;  // the launch animation has played
    static engine::Static<int> CurrentLevel;
    static engine::Static<int> CurrentBike;  // the bike confirmed in the garage
    static engine::Static<int> bikeindex;    // the bike the garage shows
};

// The menu scene's controller: the volumes shared with the other screens, and an
// interstitial asked for whenever the menu appears, ready for the next ad panel.
class MainMenuManager final : public engine::Behaviour {
    ENGINE_COMPONENT(MainMenuManager)
public:
    static engine::Static<float> music;
    static engine::Static<float> sound;

    engine::Ref<MediationHandler> mediationHandler;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
