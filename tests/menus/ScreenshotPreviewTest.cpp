// The "k" key's preview of the camera's picture.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "menus/links/HiResScreenShots.h"
#include "support/TestApp.h"

namespace {

// The preview is tested both ways: three frames without a key must leave the image without a
// texture, otherwise the later check could pass on a picture taken at start-up.
TEST(ScreenshotPreview, TheKKeyShowsThePictureAtTheChosenSizeOnlyWhenPressed) {
    testing_support::TestApp app;
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    engine::GameObject* preview = engine::GameObject::Create("Preview");
    auto* image = preview->AddComponent<engine::RawImage>();
    auto* shots = preview->AddComponent<game::HiResScreenShots>();
    shots->cam = camera;
    // Width and height differ, so swapped dimensions would fail the checks below.
    shots->resWidth = 320;
    shots->resHeight = 200;
    app->RunFrames(3);
    EXPECT_FALSE(image->texture) << "no key, no preview";

    // The press lasts 0.01 s from the start of the script; the three frames after it leave time
    // for the picture to be taken.
    engine::InputSystem::Of(*app).Play(engine::ParseInputScript("0 key K down\n0.01 key K up\n"));
    app->RunFrames(3);
    ASSERT_TRUE(image->texture);
    EXPECT_EQ(image->texture.image->width, 320);
    EXPECT_EQ(image->texture.image->height, 200);
    EXPECT_EQ(camera->targetTexture, nullptr) << "the camera draws to the screen again";
}

}  // namespace
