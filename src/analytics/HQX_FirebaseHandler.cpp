#include "analytics/HQX_FirebaseHandler.h"

#include "analytics/FirebaseReady.h"
#include "engine/core/Log.h"
#include "engine/core/ReflectionBuilder.h"

namespace game {

engine::Static<bool> FirebaseReady{false};

ENGINE_REGISTER_COMPONENT(HQX_FirebaseHandler, engine::Behaviour) {}

void HQX_FirebaseHandler::Start() {
    // The check answers on Firebase's thread; its continuation comes back on the main thread.
    engine::sdk::FirebaseApp::CheckAndFixDependenciesAsync(
        [self = engine::Ref<HQX_FirebaseHandler>(this)](engine::sdk::DependencyStatus status) {
            if (HQX_FirebaseHandler* handler = self.get()) handler->OnDependenciesChecked(status);
        });
}

void HQX_FirebaseHandler::OnDependenciesChecked(engine::sdk::DependencyStatus status) {
    dependencyStatus = status;
    if (status != engine::sdk::DependencyStatus::Available) {
        engine::Debug::Logf(" QZ >>Could not resolve all Firebase dependencies: {}", engine::sdk::ToString(status));
        return;
    }
    engine::Debug::Log("QZ >>Enabling data collection Firebase.");
    engine::sdk::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    firebaseInitialized = true;
    FirebaseReady = true;
}

}  // namespace game
