#include "menus/PlayerPrefManager.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ReflectionBuilder.h"
#include "menus/Balance.h"

namespace game {

using engine::PlayerPrefs;

engine::Static<engine::Ref<PlayerPrefManager>> PlayerPrefManager::instance_{nullptr};

ENGINE_REGISTER_COMPONENT(PlayerPrefManager, engine::Behaviour) {
    t.method("SetGameCoins", &PlayerPrefManager::SetGameCoins);
    t.method("SetGameDiamonds", &PlayerPrefManager::SetGameDiamonds);
    t.method("SetGameGems", &PlayerPrefManager::SetGameGems);
}

PlayerPrefManager* PlayerPrefManager::Instance() {
    if (!instance_.get()) {
        instance_ = engine::FindObjectOfType<PlayerPrefManager>();
        if (!instance_.get()) engine::Debug::LogError("PlayerPrefManager: no instance in the loaded scenes");
    }
    return instance_.get().get();
}

void PlayerPrefManager::Awake() {
    if (!instance_.get())
        instance_ = this;
    else if (instance_.get().get() != this)
        engine::Destroy(gameObject());
}

void PlayerPrefManager::Start() { engine::Debug::Log("initialized PlayerPrefManager"); }

int PlayerPrefManager::GetGameCoins() const { return PlayerPrefs::GetInt("Coins"); }
int PlayerPrefManager::GetGameDiamonds() const { return PlayerPrefs::GetInt("Diamonds"); }
int PlayerPrefManager::GetGameGems() const { return PlayerPrefs::GetInt("Gems"); }

void PlayerPrefManager::SetGameCoins(int coins) { AddToBalance("Coins", coins); }
void PlayerPrefManager::SetGameDiamonds(int diamond) { AddToBalance("Diamonds", diamond); }
void PlayerPrefManager::SetGameGems(int Gems) { AddToBalance("Gems", Gems); }

void PlayerPrefManager::SetGameReward(int coins, int diamond, int Gems) {
    SetGameCoins(coins);
    SetGameDiamonds(diamond);
    SetGameGems(Gems);
}

}  // namespace game
