#include "ads/FullScreen_IntersController.h"

#include <exception>

#include "ads/HQX_AdIDs.h"
#include "ads/HQX_Links.h"
#include "ads/HQX_PictureDisplay.h"
#include "ads/HQX_Random.h"
#include "ads/HQX_StorePage.h"
#include "engine/core/Log.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RawImage.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FullScreen_IntersController, engine::Behaviour) {
    t.method("on_ClickAdButton", &FullScreen_IntersController::on_ClickAdButton);
    t.method("on_CloseButton", &FullScreen_IntersController::on_CloseButton);
}

void FullScreen_IntersController::OnEnable() {
    tex = std::make_shared<engine::Image>(250, 250);
    engine::RawImage* raw = GetComponentInChildren<engine::RawImage>();
    if (raw) raw->SetEnabled(false);
    try {
        if (!HQX_AdIDs::checkAdIcon || !HQX_AdIDs::is_ParsingDone || HQX_AdIDs::Ads_Purchase) {
            on_CloseButton();
            return;
        }
        if (!HQX_AdIDs::fullinters_firstload || HQX_AdIDs::FullInst_list->empty()) return;
        temp_iconurl =
            HQX_AdIDs::fullinters_iterate ? RandomEntry(HQX_AdIDs::FullInst_list) : HQX_AdIDs::FullInst_list->front();
        temp_addpackage = Get_package(temp_iconurl, ".").value_or("");
        StartCoroutine(ShowPicture({raw, tex, temp_addpackage, temp_iconurl, HQX_AdIDs::fullinters_linkKey,
                                    [this] { gameObject()->SetActive(false); }}));
    } catch (const std::exception& error) {
        engine::Debug::Log(std::string("ex-") + error.what());
    }
}

void FullScreen_IntersController::on_ClickAdButton() { OpenStorePage(temp_addpackage); }

void FullScreen_IntersController::on_CloseButton() { engine::SceneManager::UnloadScene(kSceneName); }

}  // namespace game
