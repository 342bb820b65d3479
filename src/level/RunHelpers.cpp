#include "level/RunHelpers.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "riding/Motorcycle_Controller.h"

namespace game {

void SilenceBikeEngine() {
    if (Motorcycle_Controller* bike = Motorcycle_Controller::instance.get().get(); bike && bike->audioSource)
        bike->audioSource->Stop();
}

void HideBikeExhaust() {
    if (Motorcycle_Controller* bike = Motorcycle_Controller::instance.get().get()) bike->OnFailAndCompleteHideExaust();
}

void ReloadActiveScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name()); }

}  // namespace game
