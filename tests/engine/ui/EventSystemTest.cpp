/*
 * Drives the UI event system with simulated pointers, scripted taps and keys, and checks which
 * button callbacks come out and in what order. The fixture puts two buttons on one canvas, and
 * their listeners append lines such as "lean press" to a shared log. A test makes its pointer
 * calls, runs Frame() so that they are delivered, then compares the log. Pointer positions count y
 * down from the top of the 1280x720 screen while raycast points count y up from the bottom, so
 * pointer y 620 and raycast y 100 are the same height.
 */
#include "UiFixture.h"

#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace {

using engine::Button;
using engine::GameObject;

// A HUD: throttle bottom left, lean bottom right, each 200x200 in canvas units.
class UIEventSystem : public uitest::UiTest {
protected:
    // The canvas comes first because both images are parented to it. Lean has its anchors and
    // pivot at the bottom right, so on a 1280 wide screen it spans x 1080 to 1280, and (1180, 620)
    // is its middle.
    UIEventSystem() {
        canvas_ = MakeCanvas();
        throttle_ = AddButton(MakeImage(canvas_, "Throttle", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}), "throttle");
        lean_ = AddButton(MakeImage(canvas_, "Lean", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {200, 200}), "lean");
    }

    // The listeners run long after this returns, so they capture the name by value; a reference to
    // the parameter would dangle.
    Button* AddButton(GameObject* object, std::string name) {
        auto* button = object->AddComponent<Button>();
        button->onPress.AddListener([this, name] { heard_.push_back(name + " press"); });
        button->onRelease.AddListener([this, name] { heard_.push_back(name + " release"); });
        button->onClick.AddListener([this, name] { heard_.push_back(name + " click"); });
        return button;
    }

    // Hands over the log and leaves it empty, so each comparison covers just what happened since
    // the previous call.
    std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

    GameObject* canvas_ = nullptr;
    Button* throttle_ = nullptr;
    Button* lean_ = nullptr;
    std::vector<std::string> heard_;
};

using Lines = std::vector<std::string>;

TEST_F(UIEventSystem, TwoPointersHoldTwoButtonsIndependently) {
    Down(1, 100, 620);  // throttle
    Frame();
    Down(2, 1180, 620);  // lean, throttle still held
    Frame();
    EXPECT_EQ(Heard(), (Lines{"throttle press", "lean press"}));
    EXPECT_TRUE(throttle_->isPressed());
    EXPECT_TRUE(lean_->isPressed());

    // (130, 600) is 120 up from the bottom, still inside the 200x200 throttle, so the later lift
    // counts as a click.
    Move(1, 130, 600);  // a thumb wanders on the button
    Up(2, 1180, 620);
    Frame();
    EXPECT_EQ(Heard(), (Lines{"lean release", "lean click"}));
    EXPECT_TRUE(throttle_->isPressed()) << "lifting one finger keeps the other's press";

    Up(1, 130, 600);
    Frame();
    EXPECT_EQ(Heard(), (Lines{"throttle release", "throttle click"}));
}

TEST_F(UIEventSystem, ReleaseElsewhereEndsThePressWithoutAClick) {
    Down(0, 100, 620);  // the mouse
    Frame();
    // The screen centre has no button under it. The release still goes to the button that took the
    // press, or it would stay pressed for good, but a click needs the lift to be over that button.
    Move(0, 640, 360);
    Frame();
    Up(0, 640, 360);
    Frame();
    EXPECT_EQ(Heard(), (Lines{"throttle press", "throttle release"}));
}

TEST_F(UIEventSystem, SecondPointerOnAHeldButtonDoesNotPressItAgain) {
    Down(1, 100, 620);
    Frame();
    Down(2, 150, 650);
    Frame();
    // Pointer 2 still holds the button, so this lift sends nothing. The one release and the click
    // come when the last holder lifts.
    Up(1, 100, 620);
    Frame();
    EXPECT_TRUE(throttle_->isPressed());
    Up(2, 150, 650);
    Frame();
    EXPECT_EQ(Heard(), (Lines{"throttle press", "throttle release", "throttle click"}));
}

TEST_F(UIEventSystem, TapWithinOneFrameStillClicks) {
    Down(1, 1180, 620);
    // Both events are waiting before any frame runs. Looking just at the pointer's state at the
    // end of the frame would miss the tap; the second Frame() leaves room for a release that comes
    // a frame after its press.
    Up(1, 1180, 620);
    Frame();
    Frame();
    EXPECT_EQ(Heard(), (Lines{"lean press", "lean release", "lean click"}));
}

TEST_F(UIEventSystem, AScriptTapsAShownButtonByNameOrPathAndRefusesAHiddenOrMissingOne) {
    engine::EventSystem::Of(engine::Application::current());
    auto& input = engine::InputSystem::Of(engine::Application::current());
    // One tap names the object alone, the other gives its path from the canvas. The frames below
    // must pass the 0.1 mark and still leave time for the second release.
    input.Play(engine::ParseInputScript("0 tap Lean\n0.1 tap Canvas/Throttle\n"));
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(Heard(), (Lines{"lean press", "lean release", "lean click", "throttle press", "throttle release",
                              "throttle click"}));

    const struct {
        const char* line;
        const char* message;
    } refused[] = {{"0 tap Lean", "line 1: tap Lean: \"Lean\" is hidden"},
                   {"0 tap Canvas/Lean", "line 1: tap Canvas/Lean: \"Canvas/Lean\" is hidden"},
                   {"0 tap Brake", "line 1: tap Brake: no object named \"Brake\" is loaded"}};
    lean_->gameObject()->SetActive(false);
    for (const auto& c : refused) {
        // Parsing and Play() stay outside the try block: a bad target is not refused until a frame
        // reaches its line, because objects may come and go before then.
        input.Play(engine::ParseInputScript(c.line));
        try {
            Frame();
            // Reached when Frame() did not throw; without it a tap that went through would pass
            // unnoticed.
            ADD_FAILURE() << "tapped: " << c.line;
        } catch (const engine::InputScriptError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(UIEventSystem, NotInteractableTakesNoPressButAHeldPressStillEnds) {
    throttle_->interactable = false;
    Down(1, 100, 620);
    Frame();
    Up(1, 100, 620);
    Frame();
    EXPECT_TRUE(Heard().empty());

    throttle_->interactable = true;
    Down(1, 100, 620);
    Frame();
    // Locked between press and lift: the release must still be sent so that listeners can undo
    // what the press began, but the click is withheld.
    throttle_->interactable = false;
    Up(1, 100, 620);
    Frame();
    EXPECT_EQ(Heard(), (Lines{"throttle press", "throttle release"}));
}

TEST_F(UIEventSystem, PressedButtonIsTintedOnItsGraphic) {
    auto* image = throttle_->GetComponent<engine::UIImage>();
    Down(1, 100, 620);
    Frame();
    EXPECT_EQ(image->tint(), throttle_->pressedColor);
    // Pointer 1 is still down here, so this also shows that the disabled colour wins over the
    // pressed one.
    throttle_->interactable = false;
    Frame();
    EXPECT_EQ(image->tint(), throttle_->disabledColor);
}

TEST_F(UIEventSystem, TopMostTargetWins) {
    auto& events = engine::EventSystem::Of(app_);
    // A later sibling covers the throttle; one that is no raycast target lets it through.
    GameObject* cover = MakeImage(canvas_, "Cover", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    // Glass is the newest sibling and covers (25, 25), so it would win there over the cover if it
    // took raycasts. At (150, 150) the 100x100 cover has ended and the throttle is hit.
    GameObject* glass = MakeImage(canvas_, "Glass", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50});
    glass->GetComponent<engine::UIImage>()->raycastTarget = false;
    EXPECT_EQ(events.RaycastTop({25, 25}), cover);
    EXPECT_EQ(events.RaycastTop({150, 150}), throttle_->gameObject());

    // A canvas of higher order is on top of everything on a lower one, whatever the creation order.
    GameObject* low = MakeCanvas(-1);
    // Anchors from 0 to 1 with zero size stretch the backdrop over its whole canvas, so it is
    // found wherever nothing higher lies, as at the screen centre.
    MakeImage(low, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* high = MakeCanvas(5);
    // At 20x20 the popup covers (10, 10) but not (25, 25), which falls through to the cover on the
    // canvas below.
    GameObject* popup = MakeImage(high, "Popup", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {20, 20});
    EXPECT_EQ(events.RaycastTop({10, 10}), popup);
    EXPECT_EQ(events.RaycastTop({25, 25}), cover);
    EXPECT_EQ(events.RaycastTop({640, 360})->name, "Backdrop");

    high->SetActive(false);
    EXPECT_EQ(events.RaycastTop({10, 10}), cover) << "inactive canvases are not hit";
}

TEST_F(UIEventSystem, PressOnALabelReachesTheButtonBelowIt) {
    GameObject* label = MakeImage(throttle_->gameObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Makes sure the label really is what gets hit; otherwise the press could reach the button
    // directly and prove nothing about passing it up to the parent.
    ASSERT_EQ(engine::EventSystem::Of(app_).RaycastTop({100, 100}), label);
    Down(1, 100, 620);
    Frame();
    EXPECT_EQ(Heard(), (Lines{"throttle press"}));
}

TEST_F(UIEventSystem, AKeyPressesAButtonOnlyWhereATouchWouldAndItsLiftClicks) {
    auto& events = engine::EventSystem::Of(app_);
    // The key acts as one more pointer, so its id must differ from those of the fingers used here.
    constexpr int kKey = -1;
    Frame();
    EXPECT_TRUE(events.PressOn(*throttle_->gameObject(), kKey));
    Down(1, 1180, 620);  // a finger on the other button meanwhile
    Frame();
    // The lift is heard with no Frame() after it: PressOn() and Lift() act at once, unlike the
    // pointer calls.
    events.Lift(kKey);
    EXPECT_EQ(Heard(), (Lines{"throttle press", "lean press", "throttle release", "throttle click"}));
    EXPECT_TRUE(lean_->isPressed()) << "the key's lift is not the finger's";

    throttle_->interactable = false;
    // True although the locked button ignores the press: the result tells whether the object could
    // be reached, not whether the button reacted.
    EXPECT_TRUE(events.PressOn(*throttle_->gameObject(), kKey));
    events.Lift(kKey);
    throttle_->interactable = true;
    EXPECT_TRUE(Heard().empty()) << "a locked button takes the key no more than a touch";

    GameObject* panel = MakeImage(canvas_, "Panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    EXPECT_FALSE(events.Reaches(*throttle_->gameObject()));
    EXPECT_FALSE(events.PressOn(*throttle_->gameObject(), kKey));
    // The panel goes away first, so that being hidden is the one thing left to refuse the
    // throttle. The Lift() below then has no press to end and must stay silent.
    panel->SetActive(false);
    throttle_->gameObject()->SetActive(false);
    EXPECT_FALSE(events.PressOn(*throttle_->gameObject(), kKey));
    events.Lift(kKey);
    EXPECT_TRUE(Heard().empty()) << "nothing under a panel or hidden";
}

// A service made on first use, as a click sound would make the audio system.
class LateSystem : public engine::System {};

TEST_F(UIEventSystem, HandlersMayAddSystemsWhileEventsAreDelivered) {
    app_.AddSystem(std::make_unique<LateSystem>());  // the event system is not the last one
    throttle_->onClick.AddListener([this] {
        // Sixteen additions from inside a callback make it likely that a growable list of systems
        // moves its storage while the event system is still delivering, so no reference into that
        // list may be held across a handler.
        for (int i = 0; i < 16; ++i) app_.AddSystem(std::make_unique<LateSystem>());
    });
    Down(1, 100, 620);
    Frame();
    Up(1, 100, 620);
    Frame();
    Frame();
    EXPECT_NE(app_.GetSystem<LateSystem>(), nullptr);
}

}  // namespace
