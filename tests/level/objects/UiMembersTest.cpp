// The level members that live on UI elements: a gradient over an element, a drag that turns the camera rig.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "level/objects/RotateMu.h"
#include "level/objects/myGradient.h"
#include "support/TestApp.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

class UiMember : public testing::Test {
protected:
    UiMember() {
        // The same size is passed to BuildOverlay and used for the drag, so the positions in these
        // tests refer to a 1280 by 720 screen.
        engine::Screen::SetSize(1280, 720);
        engine::InputSystem::Of(*app);
        canvas_ = GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }

    // An element centred on the screen, `size` in canvas units.
    GameObject& Element(Vector2 size) {
        GameObject& object = *GameObject::Create("Element");
        object.transform()->SetParent(canvas_->transform(), false);
        auto* rect = object.AddComponent<engine::RectTransform>();
        // With both anchors in one point the parent's size adds nothing, and sizeDelta is the
        // element's size itself.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
        rect->sizeDelta = size;
        return object;
    }

    // Builds the draw list directly, without running a frame, so each call shows the elements as
    // they are at that moment.
    engine::OverlayDrawList Drawn() {
        engine::OverlayDrawList list;
        canvas_->GetComponent<engine::Canvas>()->BuildOverlay(list, {1280, 720});
        return list;
    }

    testing_support::TestApp app;
    GameObject* canvas_ = nullptr;
};

void ExpectColor(Color actual, Color expected, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << where;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << where;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << where;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << where;
}

// The two colours differ in all four channels, alpha included, so a swapped channel or an alpha
// left out of the blend shows up.
const Color kTop{1.0f, 0.5f, 0.0f, 1.0f};
const Color kBottom{0.0f, 0.0f, 1.0f, 0.5f};

TEST_F(UiMember, GradientRunsFromTheLowestToTheHighestVertexAndAFlatElementTakesTheBottomColour) {
    struct Case {
        float height;
        Color top, bottom;
    };
    // At height 0 the top and bottom vertices share one y, which leaves no span to blend over; all
    // four corners must then take the bottom colour.
    for (const Case& c : {Case{120, kTop, kBottom}, Case{0, kBottom, kBottom}}) {
        GameObject& element = Element({200, c.height});
        element.AddComponent<engine::UIImage>();
        auto* gradient = element.AddComponent<game::myGradient>();
        gradient->topColor = kTop;
        gradient->bottomColor = kBottom;
        const engine::OverlayDrawList list = Drawn();
        ASSERT_EQ(list.quads().size(), 1u);
        const auto& corners = list.quads()[0].cornerColors;
        // Must stop the test here, because the optional behind `corners` is dereferenced below.
        ASSERT_TRUE(corners.has_value());
        const std::string where = "height " + std::to_string(c.height);
        // Corners run clockwise from the top left: 0 and 1 are the top edge, 2 and 3 the bottom
        // edge.
        ExpectColor((*corners)[0], c.top, where + " top left");
        ExpectColor((*corners)[1], c.top, where + " top right");
        ExpectColor((*corners)[2], c.bottom, where + " bottom right");
        ExpectColor((*corners)[3], c.bottom, where + " bottom left");
        // Removed at once, not at the end of a frame, or the next round would find two quads where
        // it asserts one.
        engine::DestroyImmediate(&element);
    }
}

TEST_F(UiMember, GradientSpreadsOverEveryQuadOfTheElementAndStopsWhenDisabled) {
    GameObject& element = Element({400, 200});
    auto* text = element.AddComponent<engine::Text>();
    // One letter on each of three lines gives three quads stacked from top to bottom. The
    // gradient's colours are left at their defaults, white over black.
    text->text = "H\nH\nH";
    auto* gradient = element.AddComponent<game::myGradient>();
    const engine::OverlayDrawList list = Drawn();
    ASSERT_EQ(list.quads().size(), 3u);
    // The element's vertices span the three lines: the top line starts white, the bottom one ends black,
    // the middle line lies in between.
    ExpectColor((*list.quads()[0].cornerColors)[0], Color::white(), "top line");
    ExpectColor((*list.quads()[2].cornerColors)[3], Color::black(), "bottom line");
    // This is the top left corner of the middle line. If the gradient started anew on each quad,
    // it would be white here, with red at 1; red alone is enough because the blend is grey.
    const float middle = (*list.quads()[1].cornerColors)[0].r;
    EXPECT_GT(middle, 0.05f);
    EXPECT_LT(middle, 0.95f);

    gradient->SetEnabled(false);
    // Disabling has to remove the corner colours altogether, not set them to white.
    EXPECT_FALSE(Drawn().quads()[0].cornerColors.has_value());
}

// Drags over a pad that fills the screen and reads the turn from the camera's parent, which must
// yaw without any pitch or roll.
TEST_F(UiMember, DraggingSidewaysTurnsTheMainCamerasRigAboutUp) {
    GameObject& rig = *GameObject::Create("CameraRig");
    GameObject& camera = *GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>();
    camera.transform()->SetParent(rig.transform(), false);
    GameObject& pad = Element({1280, 720});
    pad.AddComponent<engine::UIImage>();
    pad.AddComponent<game::RotateMu>();
    // Gives the new objects a frame to start up before the drag begins.
    app->RunFrames(1);

    engine::InputScript steps = engine::ParseInputScript("0 drag 300 360 800 360 0.5\n");
    // Script times start at 0, while the input system plays them against the running realtime
    // clock, so each step is moved on by the time already passed.
    for (engine::InputScriptStep& step : steps.steps) step.time += app->time().realtime;
    engine::InputSystem::Of(*app).Play(std::move(steps));
    // The drag itself takes half a second; the rest lets it finish before the rig is read.
    app->RunFor(1.0);

    // 500 pixels to the right, less the few before the drag takes hold: close to −100 degrees.
    const engine::Vector3 euler = rig.transform()->eulerAngles();
    // Euler angles come back between 0 and 360, so a turn to the left reads as, say, 262 and
    // becomes 262 - 360 = -98.
    const float yaw = euler.y > 180.0f ? euler.y - 360.0f : euler.y;
    // 500 pixels for 100 degrees is 0.2 degrees a pixel, so the limit of -90 allows for up to 50
    // pixels lost at the start of the drag.
    EXPECT_LT(yaw, -90.0f);
    EXPECT_GT(yaw, -100.5f);
    EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 0.01f);
    EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 0.0f, 0.01f);
}

}  // namespace
