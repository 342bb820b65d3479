#include "UiFixture.h"

#include <gmock/gmock.h>
#include <stb_image_write.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/ContentError.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace {

// Stands in for a game component that buttons call by name.
class Recorder : public engine::Behaviour {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string> calls;
    void Buttonsargs(std::string name) { calls.push_back("Buttonsargs " + name); }
    void Throttle(bool on) { calls.push_back(on ? "Throttle on" : "Throttle off"); }
    void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
    void Fail() { throw std::runtime_error("broken handler"); }
};

ENGINE_REGISTER_COMPONENT(Recorder, engine::Behaviour) {
    t.method("Buttonsargs", &Recorder::Buttonsargs);
    t.method("Throttle", &Recorder::Throttle);
    t.method("Volume", &Recorder::Volume);
    t.method("Fail", &Recorder::Fail);
}

std::string Scene(const std::string& buttonFields, const std::string& sliderFields = "") {
    return R"({"objects": [
      {"name": "Manager", "components": [{"type": "Recorder"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "children": [
          {"name": "Retry", "components": [
            {"type": "RectTransform", "sizeDelta": [200, 80]},
            {"type": "Image", "color": "#FF0000"},
            {"type": "Button")" +
           buttonFields + R"(}]},
          {"name": "Music", "components": [
            {"type": "RectTransform", "anchoredPosition": [0, -200], "sizeDelta": [400, 40]},
            {"type": "Image"},
            {"type": "Slider")" +
           sliderFields + R"(}]}
        ]}
      ]}
    ]})";
}

class UIContentCalls : public uitest::UiTest {
protected:
    Recorder& Load(const std::string& scene) {
        WriteContent("scenes/Hud.json", scene);
        app_.scenes().LoadNow("Hud");
        return *engine::FindObjectOfType<Recorder>();
    }
};

TEST_F(UIContentCalls, ButtonCallsReachTheirMethodsWithTheirArguments) {
    Recorder& recorder = Load(Scene(R"(,
        "onPress": [{"target": "/Manager", "component": "Recorder", "method": "Throttle", "arg": true}],
        "onRelease": [{"target": "Manager", "component": "Recorder", "method": "Throttle", "arg": false}],
        "onClick": [{"target": "/Manager", "component": "Recorder", "method": "Fail"},
                    {"target": "/Manager", "component": "Recorder", "method": "Buttonsargs", "arg": "Retry"}])"));
    Down(1, 640, 360);
    Up(1, 640, 360);
    Frame();
    Frame();
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Throttle on", "Throttle off", "Buttonsargs Retry"}))
        << "a failing call is logged and the next one still runs";
}

TEST_F(UIContentCalls, SliderPassesItsValueToCallsWithoutArg) {
    Recorder& recorder = Load(Scene("", R"(, "value": 0.5,
        "onValueChanged": [{"target": "/Manager", "component": "Recorder", "method": "Volume"},
                           {"target": "/Manager", "component": "Recorder", "method": "Buttonsargs", "arg": "music"}])"));
    engine::FindObjectOfType<engine::Slider>()->SetValue(0.25f);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"Volume 0.250000", "Buttonsargs music"}));
}

TEST_F(UIContentCalls, CopiesCallTheCopyOfATargetInsideTheCopiedTree) {
    WriteContent("scenes/Popup.json", R"({"objects": [
      {"name": "Manager", "components": [{"type": "Recorder"}]},
      {"name": "Popup", "components": [{"type": "Recorder"}, {"type": "Canvas"}], "children": [
        {"name": "Inside", "components": [{"type": "Image"}, {"type": "Button", "onClick": [
          {"target": "Popup", "component": "Recorder", "method": "Buttonsargs", "arg": "inside"},
          {"target": "/Manager", "component": "Recorder", "method": "Buttonsargs", "arg": "outside"}]}]}]}]})");
    app_.scenes().LoadNow("Popup");
    engine::GameObject* popup = engine::GameObject::Find("Popup");
    engine::GameObject* copy = engine::Instantiate(*popup);
    copy->transform()->Find("Inside")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(copy->GetComponent<Recorder>()->calls, (std::vector<std::string>{"Buttonsargs inside"}));
    EXPECT_TRUE(popup->GetComponent<Recorder>()->calls.empty());
    EXPECT_EQ(engine::GameObject::Find("Manager")->GetComponent<Recorder>()->calls,
              (std::vector<std::string>{"Buttonsargs outside"}));
}

struct BadCall {
    std::string onClick;  // the field's value as written
    std::string message;
};

void PrintTo(const BadCall& c, std::ostream* out) { *out << c.message; }

// One call aimed at the manager, with these keys beside the target.
std::string ToManager(const std::string& keys) { return R"([{"target": "/Manager", )" + keys + "}]"; }

class UIContentBadCall : public UIContentCalls, public testing::WithParamInterface<BadCall> {};

TEST_P(UIContentBadCall, IsALoadErrorNamingFileObjectAndField) {
    try {
        Load(Scene(R"(, "onClick": )" + GetParam().onClick));
        FAIL() << "loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.what(), testing::StartsWith("scenes/Hud.json: Canvas/Panel/Retry: Button.onClick: "));
        EXPECT_THAT(e.what(), testing::HasSubstr(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calls, UIContentBadCall,
    testing::Values(
        BadCall{R"({"target": "/Manager"})", "expected a list of calls"},
        BadCall{ToManager(R"("component": "Recorder")"), "call 0: \"method\" must be a text"},
        BadCall{ToManager(R"("component": "Nobody", "method": "X")"), "call 0: unknown component type \"Nobody\""},
        BadCall{ToManager(R"("component": "Recorder", "method": "Nope")"), "call 0: Recorder has no method \"Nope\""},
        BadCall{ToManager(R"("component": "Recorder", "method": "Buttonsargs", "arg": 3)"),
                "call 0: Recorder.Buttonsargs takes a text, got number 3"},
        BadCall{ToManager(R"("component": "Recorder", "method": "Throttle")"),
                "call 0: Recorder.Throttle takes a bool: give it as \"arg\""},
        BadCall{ToManager(R"("component": "Recorder", "method": "Fail", "arg": 1)"),
                "call 0: Recorder.Fail takes no argument"},
        BadCall{ToManager(R"("component": "Recorder", "method": "Fail", "when": 1)"), "call 0: unknown key \"when\""},
        BadCall{R"([{"target": "/Canvas", "component": "Recorder", "method": "Fail"}])",
                "\"/Canvas\": object has no Recorder component"},
        BadCall{R"([{"target": "/Nowhere", "component": "Recorder", "method": "Fail"}])",
                "no object at \"/Nowhere\""}));

TEST_F(UIContentCalls, ImagesShowContentPngs) {
    std::filesystem::create_directories(dir_.path() / "ui");
    const unsigned char pixels[] = {255, 0, 0, 255, 0, 255, 0, 255};
    ASSERT_TRUE(stbi_write_png((dir_.path() / "ui/dot.png").c_str(), 2, 1, 4, pixels, 8));
    WriteContent("scenes/Icon.json",
                 R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Icon", "components": [{"type": "Image", "sprite": "ui/dot.png", "imageType": "Filled"}]}]}]})");
    app_.scenes().LoadNow("Icon");
    auto* image = engine::FindObjectOfType<engine::UIImage>();
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->imageType, engine::ImageType::Filled);
    EXPECT_EQ(image->sprite.image->width, 2);
    EXPECT_EQ(image->sprite.image->pixel(1, 0)[1], 255);

    WriteContent("scenes/Broken.json",
                 R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Icon", "components": [{"type": "Image", "sprite": "ui/missing.png"}]}]}]})");
    EXPECT_THAT([&] { app_.scenes().LoadNow("Broken"); },
                testing::ThrowsMessage<engine::ContentError>(
                    testing::HasSubstr("Canvas/Icon: Image.sprite: cannot read image")));
}

}  // namespace
