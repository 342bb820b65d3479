#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/core/Statics.h"

namespace game {

// Typed access to the currency keys for components that prefer a facade.
// One per game: a second one removes its own object when it wakes.
class PlayerPrefManager : public engine::Behaviour {
    ENGINE_COMPONENT(PlayerPrefManager)
public:
    // The live instance; found in the loaded scenes when none is recorded yet.
    static PlayerPrefManager* Instance();

    int GetGameCoins() const;
    int GetGameDiamonds() const;
    int GetGameGems() const;
    // These add to the stored balance (a negative amount spends).
    void SetGameCoins(int coins);
    void SetGameDiamonds(int diamond);
    void SetGameGems(int Gems);
    void SetGameReward(int coins, int diamond, int Gems);

protected:
    void Awake() override;
    void Start() override;

private:
    static engine::Static<engine::Ref<PlayerPrefManager>> instance_;
};

}  // namespace game
