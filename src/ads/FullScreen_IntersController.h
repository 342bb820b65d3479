#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentMacros.h"
#include "engine/render/Image.h"

namespace game {

// The full-screen house-ad page, alone in the scene "FullScrenInstertitial" that is loaded on top of
// the current one. Shows a cached full-screen picture; its controls call on_ClickAdButton and
// on_CloseButton.
class FullScreen_IntersController : public engine::Behaviour {
    ENGINE_COMPONENT(FullScreen_IntersController)
public:
    static constexpr const char* kSceneName = "FullScrenInstertitial";

    std::string temp_addpackage;
    std::string temp_iconurl;
    std::shared_ptr<engine::Image> tex;

    void on_ClickAdButton();
    void on_CloseButton();

protected:
    void OnEnable() override;
};

}  // namespace game
