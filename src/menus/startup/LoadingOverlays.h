#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"

namespace engine {
class Text;
}

namespace game {

// The overlay shown while an ad loads: a bar and the seconds left, a close button once they have
// run out, and on a paused game a real-time count from 9 down to 0.
class for_loading final : public engine::Behaviour {
    ENGINE_COMPONENT(for_loading)
public:
    engine::Ref<engine::GameObject> loadingbar;  // holds the fill image
    engine::Ref<engine::GameObject> textind;     // the seconds left
    engine::Ref<engine::GameObject> textldng;
    engine::Ref<engine::GameObject> crossButton;
    engine::Ref<engine::GameObject> nativeAd;
    engine::Ref<engine::Text> timer;
    float currntamount = 10.0f;
    float speed = 1.0f;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void ShowClose();
    engine::Routine CloseAfterTenSeconds();
    engine::Routine CountDownWhilePaused();
};

// Hides the ad panel while its own loading animation runs; the animation's end shows it again.
class Loading_Scene_To_Scene final : public engine::Behaviour {
    ENGINE_COMPONENT(Loading_Scene_To_Scene)
public:
    engine::Ref<engine::GameObject> ads_panal;
    void loadingFalse();

protected:
    void OnEnable() override;
};

// Shows the loading object with its own; hides the ad panel when it goes.
class setLoadingOn final : public engine::Behaviour {
    ENGINE_COMPONENT(setLoadingOn)
public:
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> ads_panal;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A loading animation that makes way for the ad icons when it ends.
class Ads_Loading final : public engine::Behaviour {
    ENGINE_COMPONENT(Ads_Loading)
public:
    std::vector<engine::Ref<engine::GameObject>> AdICons;
    void loadingDone();
};

}  // namespace game
