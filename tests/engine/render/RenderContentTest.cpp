#include "RenderFixture.h"
#include "engine/core/ContentError.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderEnvironment.h"

namespace engine::test {
namespace {

using RenderContent = RenderFixture;

TEST_F(RenderContent, SceneFileSetsEveryRenderField) {
    content().Write("scenes/Look.json", R"({"objects": [
        {"name": "Env", "components": [{"type": "RenderEnvironment", "fog": true, "fogStart": 5, "fogEnd": 50,
                                         "sky": {"top": "#0000ff", "horizon": "#ffffff", "bottom": "#00ff00"}}]},
        {"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "fieldOfView": 40, "clearFlags": "SolidColor", "backgroundColor": "#102030"}]},
        {"name": "Sun", "components": [{"type": "Light", "intensity": 0.5, "shadows": false}]},
        {"name": "Arch", "components": [{"type": "MeshRenderer", "mesh": "Extrusion", "depth": 2,
                                          "profile": [[0, 0], [1, 0], [0, 1]],
                                          "material": {"color": "#ff000080", "transparent": true, "tiling": [2, 3]}}]},
        {"name": "Sparks", "components": [{"type": "ParticleSystem", "emissionRate": 7, "startColor": "#ffff00"}]}
    ]})");
    app_->scenes().LoadNow("Look");
    app_->RunFrames(1);
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->fieldOfView, 40);
    EXPECT_EQ(camera->clearFlags, Camera::ClearFlags::SolidColor);
    EXPECT_FALSE(Light::main()->shadows);
    const MeshRenderer* arch = GameObject::Find("Arch")->GetComponent<MeshRenderer>();
    EXPECT_EQ(arch->mesh, PrimitiveMesh::Extrusion);
    EXPECT_EQ(arch->profile.size(), 3u);
    EXPECT_TRUE(arch->material.transparent);
    EXPECT_EQ(arch->material.tiling, (Vector2{2, 3}));
    EXPECT_NEAR(arch->material.color.a, 128 / 255.0f, 1e-3);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogEnd(), 50);
    EXPECT_EQ(RenderSettings::sky().bottom, Color::green());
    EXPECT_TRUE(GameObject::Find("Sparks")->GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(RenderContent, UnknownMaterialMemberIsALoadErrorNamingIt) {
    content().Write("scenes/Bad.json", R"({"objects": [
        {"name": "Box", "components": [{"type": "MeshRenderer", "material": {"colour": "#ff0000"}}]}]})");
    try {
        app_->scenes().LoadNow("Bad");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("material"), std::string::npos) << what;
        EXPECT_NE(what.find("colour"), std::string::npos) << what;
        EXPECT_NE(what.find("Box"), std::string::npos) << what;
    }
}

TEST(Showcase, LoadsAndDrawsEveryPartWithinTheDrawCallBudget) {
    testing_support::TempDir data;
    AppOptions options;
    options.contentDir = testing_support::RepoContent();
    options.dataDir = data.path();
    Application app(options);
    auto& window = app.AddSystem(std::make_unique<WindowSystem>(app, WindowOptions{"showcase", 320, 180, false, true}));
    app.scenes().LoadNow("showcase");
    app.RunFor(1.0);
    const RenderStats& stats = window.renderer().stats();
    EXPECT_GE(stats.meshInstances, 9);
    EXPECT_GT(stats.shadowCasters, 0);
    EXPECT_GT(stats.particles, 0);
    EXPECT_LE(stats.drawCalls, 30);  // the 3D batches plus the HUD overlay runs
    const Image frame = window.renderer().CaptureFrame();
    const Rgb sky = PixelAt(frame, 160, 2);
    EXPECT_GT(sky.b, sky.r + 40) << "blue sky at the top";
}

// Headless runs that only simulate never pay for a GL context; the first frame drawn makes it.
TEST(Showcase, AHeadlessRunOpensItsGlContextOnlyForTheFirstFrameItDraws) {
    testing_support::TempDir data;
    AppOptions options;
    options.contentDir = testing_support::RepoContent();
    options.dataDir = data.path();
    Application app(options);
    auto& window = app.AddSystem(std::make_unique<WindowSystem>(app, WindowOptions{"showcase", 320, 180, false, true}));
    window.SetDrawing(false);
    app.scenes().LoadNow("showcase");
    app.RunFor(0.5);
    EXPECT_FALSE(window.opened());
    window.SetDrawing(true);
    app.RunFrames(1);
    ASSERT_TRUE(window.opened());
    EXPECT_GE(window.renderer().stats().meshInstances, 9);
}

}  // namespace
}  // namespace engine::test
