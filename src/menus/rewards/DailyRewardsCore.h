#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/DeviceClock.h"
#include "menus/Listeners.h"

namespace game {

// The clock side of a reward calendar: the phone's local time as the rewards see it, and the single
// instance of the concrete calendar T.
template <class T>
class DailyRewardsCore : public engine::Behaviour {
public:
    static inline engine::Static<engine::Ref<T>> instance{nullptr};

    // The recorded instance, else the one in the loaded scenes (it may not have woken yet), else a new
    // hidden object carrying one.
    static T* Instance() {
        if (instance.get()) return instance.get().get();
        if (T* inScene = engine::FindObjectOfType<T>()) {
            instance = inScene;
            return inScene;
        }
        engine::GameObject* holder = engine::GameObject::Create(T::StaticType().name);
        return holder->AddComponent<T>();
    }

    bool isSingleton = false;  // survives scene loads; later duplicates are rejected
    engine::DateTime now;
    bool isInitialized = false;
    bool isErrorConnect = false;
    std::string errorMessage;
    Listeners<bool, std::string> onInitialize;

    void InitializeDate() {
        now = engine::DeviceClock::Now();
        isInitialized = true;
    }
    void RefreshTime() { now = engine::DeviceClock::Now(); }
    // The phone's clock runs on while the game is paused.
    void TickTime() {
        if (!isInitialized) return;
        now = now.AddTicks(static_cast<std::int64_t>(engine::Time::unscaledDeltaTime() *
                                                     static_cast<double>(engine::DateTime::kTicksPerSecond)));
    }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!instance.get()) {
            instance = self;
        } else if (instance.get().get() != self) {
            if (isSingleton) engine::Destroy(gameObject());
            return;
        }
        if (isSingleton) engine::DontDestroyOnLoad(gameObject());
    }
    void OnApplicationPause(bool paused) override {
        if (!paused) RefreshTime();
    }
};

}  // namespace game
