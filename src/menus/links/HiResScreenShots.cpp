/*
 * On a key press, renders the camera once into an off-screen texture and puts the pixels read back
 * from it on the object's raw image.
 */
#include "menus/links/HiResScreenShots.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HiResScreenShots, engine::Behaviour) {
    t.field("resWidth", &HiResScreenShots::resWidth, {.least = 1, .most = 8192});
    t.field("resHeight", &HiResScreenShots::resHeight, {.least = 1, .most = 8192});
    t.field("cam", &HiResScreenShots::cam);
}

void HiResScreenShots::LateUpdate() {
    if (!engine::Input::GetKeyDown("K") || !cam) return;
    auto target = std::make_shared<engine::RenderTexture>(resWidth, resHeight, 24);
    const std::shared_ptr<engine::RenderTexture> previous = cam->targetTexture;
    // The camera's own target is put back right after this one render; otherwise later frames
    // would keep going into the off-screen texture.
    cam->targetTexture = target;
    cam->Render();
    cam->targetTexture = previous;
    auto picture = std::make_shared<engine::Image>(target->ReadPixels());
    // An object without a RawImage simply drops the picture.
    if (auto* preview = gameObject()->GetComponent<engine::RawImage>()) preview->texture = picture;
}

}  // namespace game
