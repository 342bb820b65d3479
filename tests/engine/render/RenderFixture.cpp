#include "RenderFixture.h"

namespace engine::test {

RenderFixture::RenderFixture() {
    AppOptions options;
    options.contentDir = content_.path();
    options.dataDir = data_.path();
    app_ = std::make_unique<Application>(options);
    window_ = &app_->AddSystem(
        std::make_unique<WindowSystem>(*app_, WindowOptions{"render test", kWidth, kHeight, false, true}));
}

RenderFixture::~RenderFixture() = default;

Camera& RenderFixture::AddCamera(const char* name) {
    GameObject* object = GameObject::Create(name);
    object->tag = "MainCamera";
    object->transform()->SetPosition({0, 0, -10});
    return *object->AddComponent<Camera>();
}

MeshRenderer& RenderFixture::AddBox(Vector3 position, Color color, Vector3 scale) {
    GameObject* object = GameObject::Create("Box");
    object->transform()->SetPosition(position);
    object->transform()->SetLocalScale(scale);
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->material.color = color;
    renderer->material.unlit = true;
    return *renderer;
}

Image RenderFixture::Frame() {
    app_->RunFrames(1);
    return renderer().CaptureFrame();
}

Rgb PixelAt(const Image& image, int x, int y) {
    const std::uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
}

::testing::AssertionResult Near(Rgb a, Rgb e, int tolerance) {
    if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << a.r << ", " << a.g << ", " << a.b << ") is not near (" << e.r
                                         << ", " << e.g << ", " << e.b << ")";
}

}  // namespace engine::test
