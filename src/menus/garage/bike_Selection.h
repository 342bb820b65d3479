/*
 * Declares the garage component: the scene objects it drives, and the methods its buttons call on
 * the bike at bikeindex. Being static, that index outlives the component, so a return to the
 * garage finds the last bike shown.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace game {

// The garage scene: browse the bikes, unlock one with coins, ride on to level selection.
class bike_Selection final : public engine::Behaviour {
    ENGINE_COMPONENT(bike_Selection)
public:
    static engine::Static<int> bikeindex;  // the bike shown, 0-based; browsing alone rides nothing

    std::vector<engine::Ref<engine::GameObject>> bikemodels;
    // Runs parallel to bikemodels: entry n is the price of bike n.
    std::vector<int> coinsrequiredToUnlock;
    engine::Ref<engine::GameObject> garragePanel;
    engine::Ref<engine::GameObject> shopenviornment;
    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::GameObject> UnlockButton;
    engine::Ref<engine::GameObject> ContinueButton;
    engine::Ref<engine::Text> unlockText;
    engine::Ref<engine::GameObject> notSuffiecient;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::AudioSource> mainmenumusic;
    engine::Ref<engine::AudioSource> buttonsound;

    void next();
    void prev();
    void UnlockBike();
    // Hides the "not sufficient" notice; UnlockBike schedules it by name.
    void setFalse();
    void GoToLevelSelection();
    void levelsSelection();
    void back();

    int BikeCount() const { return static_cast<int>(bikemodels.size()); }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    // Takes an index up to one step outside the list, from -1 to BikeCount(), and wraps it; an
    // empty list would mean a division by zero.
    void Show(int bike);
    void Glide();
    void ShowButtons();
    void RefreshCoins();
    int Price() const;
};

}  // namespace game
