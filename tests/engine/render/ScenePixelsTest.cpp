#include "RenderFixture.h"
#include "engine/core/Objects.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

namespace engine::test {
namespace {

using ScenePixels = RenderFixture;

TEST_F(ScenePixels, ObjectShowsItsColourAndTheSkyFillsTheRest) {
    AddCamera();
    AddBox({0, 0, 0}, Color{1, 0, 0, 1});
    Sky sky;
    sky.top = Color{0, 0, 1, 1};
    sky.horizon = Color{1, 1, 1, 1};
    sky.bottom = Color{0, 1, 0, 1};
    RenderSettings::SetSky(sky);
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, kHeight / 2), {255, 0, 0}));
    // Above the horizon the sky turns to its top colour, below it to the ground colour.
    const Rgb top = PixelAt(frame, 2, 0), bottom = PixelAt(frame, 2, kHeight - 1),
              middle = PixelAt(frame, 2, kHeight / 2);
    EXPECT_GT(top.b, top.g + 40);
    EXPECT_GT(bottom.g, bottom.b + 40);
    EXPECT_TRUE(Near(middle, {255, 255, 255}, 30));
}

struct Placement {
    const char* where;
    Vector3 position;
    int x, y;  // pixel where it must show
};

// x right, y up; the camera at -z looking along +z sees +x on the right.
TEST_F(ScenePixels, ObjectsAppearWhereTheCoordinateSystemPutsThem) {
    AddCamera().clearFlags = Camera::ClearFlags::SolidColor;
    const Placement cases[] = {
        {"right", {4, 0, 0}, kWidth / 2 + 35, kHeight / 2},
        {"left", {-4, 0, 0}, kWidth / 2 - 35, kHeight / 2},
        {"up", {0, 3, 0}, kWidth / 2, kHeight / 2 - 23},
        {"down", {0, -3, 0}, kWidth / 2, kHeight / 2 + 23},
    };
    for (const Placement& c : cases) AddBox(c.position, Color{1, 1, 0, 1});
    const Image frame = Frame();
    for (const Placement& c : cases) EXPECT_TRUE(Near(PixelAt(frame, c.x, c.y), {255, 255, 0})) << c.where;
    EXPECT_FALSE(Near(PixelAt(frame, kWidth / 2, kHeight / 2), {255, 255, 0})) << "nothing at the centre";
}

TEST_F(ScenePixels, SolidColourCameraClearsToItsBackground) {
    Camera& camera = AddCamera();
    camera.clearFlags = Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color{0.2f, 0.4f, 0.6f, 1};
    EXPECT_TRUE(Near(PixelAt(Frame(), 5, 5), {51, 102, 153}));
}

TEST_F(ScenePixels, HigherDepthCameraDrawsOverTheLowerOne) {
    Camera& back = AddCamera("Back");
    back.clearFlags = Camera::ClearFlags::SolidColor;
    back.backgroundColor = Color::blue();
    AddBox({0, 0, 0}, Color::red(), {30, 30, 1});
    Camera& front = AddCamera("Front");
    front.depth = 1;
    front.clearFlags = Camera::ClearFlags::Depth;  // keeps the picture, draws its meshes on top
    front.transform()->SetPosition({0, 0, 20});    // past the wall: sees only the green box
    AddBox({0, 0, 25}, Color::green());
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, kHeight / 2), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(frame, 3, 3), {255, 0, 0}));
}

// A later camera that clears the picture hides the earlier one, so the earlier is not drawn at all.
TEST_F(ScenePixels, ACameraCoveredByALaterClearingCameraIsNotDrawn) {
    for (const Camera::ClearFlags later : {Camera::ClearFlags::Skybox, Camera::ClearFlags::SolidColor}) {
        SCOPED_TRACE(static_cast<int>(later));
        GameObject* scene = GameObject::Create("Scene");
        Camera& hidden = AddCamera("Hidden");
        hidden.transform()->SetParent(scene->transform());
        AddBox({0, 0, 0}, Color::red(), {30, 30, 1}).transform()->SetParent(scene->transform());
        Camera& shown = AddCamera("Shown");
        shown.transform()->SetParent(scene->transform());
        shown.depth = 1;
        shown.clearFlags = later;
        shown.backgroundColor = Color::blue();
        shown.transform()->SetPosition({0, 0, 20});  // past the red wall: sees only the green box
        AddBox({0, 0, 25}, Color::green()).transform()->SetParent(scene->transform());
        const Image frame = Frame();
        EXPECT_EQ(renderer().stats().cameras, 1);
        EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, kHeight / 2), {0, 255, 0}));

        // Drawing into a texture of its own, the earlier camera is drawn.
        hidden.targetTexture = std::make_shared<RenderTexture>(32, 32);
        Frame();
        EXPECT_EQ(renderer().stats().cameras, 2);
        DestroyImmediate(scene);
    }
}

TEST_F(ScenePixels, GroundInTheShadowOfAnotherObjectGetsOnlyAmbientLight) {
    Camera& camera = AddCamera();
    camera.clearFlags = Camera::ClearFlags::SolidColor;
    camera.transform()->SetPosition({0, 10, 0});
    camera.transform()->SetEulerAngles({90, 0, 0});  // straight down; +z is up in the picture
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({60, 0, 0});  // down and towards +z
    sun->AddComponent<Light>()->shadowStrength = 1.0f;
    RenderSettings::SetAmbientLight(Color{0.2f, 0.2f, 0.2f, 1});
    AddBox({0, -0.5f, 0}, Color::white(), {40, 1, 40}).material.unlit = false;
    MeshRenderer& roof = AddBox({0, 4, 0}, Color::white(), {3, 0.2f, 3});
    roof.material.unlit = false;
    // The roof's shadow falls about 2.3 units towards +z: above the roof in the picture.
    const int shadowY = kHeight / 2 - 25, litY = kHeight / 2 + 25;

    // Each level's filter (one tap, 3x3, 5x5), in an order that comes back to one already used.
    for (const int level : {5, 1, 3, 4, 2}) {
        QualitySettings::SetQualityLevel(level);
        const Image frame = Frame();
        EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, shadowY), {51, 51, 51}, 12)) << "quality " << level;
        EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, litY), {255, 255, 255}, 10)) << "quality " << level;
    }
    QualitySettings::SetQualityLevel(0);
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2, shadowY), {255, 255, 255}, 10)) << "quality 0 draws no shadows";
}

TEST_F(ScenePixels, FogBlendsDistantObjectsIntoItsColour) {
    Camera& camera = AddCamera();
    camera.clearFlags = Camera::ClearFlags::SolidColor;
    camera.backgroundColor = Color::black();
    AddBox({0, 0, 90}, Color::red(), {20, 20, 1});
    RenderSettings::SetFogColor(Color{0, 0, 1, 1});
    RenderSettings::SetFogDistances(0, 100);
    RenderSettings::SetFog(false);
    EXPECT_TRUE(Near(PixelAt(Frame(), kWidth / 2, kHeight / 2), {255, 0, 0}));
    RenderSettings::SetFog(true);
    EXPECT_TRUE(Near(PixelAt(Frame(), kWidth / 2, kHeight / 2), {0, 0, 255}, 10));
}

TEST_F(ScenePixels, TransparencyCanBeSwitchedAtRunTime) {
    AddCamera().clearFlags = Camera::ClearFlags::SolidColor;
    AddBox({0, 0, 2}, Color::red(), {6, 6, 1});
    MeshRenderer& glass = AddBox({0, 0, 0}, Color{1, 1, 1, 0.5f}, {3, 3, 1});
    glass.SetTransparent(true);
    EXPECT_TRUE(Near(PixelAt(Frame(), kWidth / 2, kHeight / 2), {255, 128, 128}, 8));
    glass.SetTransparent(false);
    EXPECT_TRUE(Near(PixelAt(Frame(), kWidth / 2, kHeight / 2), {255, 255, 255}));
}

TEST_F(ScenePixels, TextureFromContentColoursTheMesh) {
    Image texture(16, 16);  // left half blue, right half green
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = texture.pixel(x, y);
            p[1] = x >= 8 ? 255 : 0;
            p[2] = x < 8 ? 255 : 0;
            p[3] = 255;
        }
    std::filesystem::create_directories(content().path() / "textures");
    texture.SavePng(content().path() / "textures" / "halves.png");
    AddCamera().clearFlags = Camera::ClearFlags::SolidColor;
    MeshRenderer& box = AddBox({0, 0, 0}, Color::white(), {8, 8, 1});
    box.material.texture = "textures/halves.png";
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2 - 20, kHeight / 2), {0, 0, 255}, 20));
    EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2 + 20, kHeight / 2), {0, 255, 0}, 20));
}

TEST_F(ScenePixels, MissingTextureDrawsThePlainColour) {
    AddCamera();
    AddBox({0, 0, 0}, Color::red()).material.texture = "textures/none.png";
    EXPECT_TRUE(Near(PixelAt(Frame(), kWidth / 2, kHeight / 2), {255, 0, 0}));
}

TEST_F(ScenePixels, ExtrudedProfileFillsItsOutline) {
    AddCamera().clearFlags = Camera::ClearFlags::SolidColor;
    MeshRenderer& wedge = AddBox({0, 0, 0}, Color::green());
    wedge.mesh = PrimitiveMesh::Extrusion;
    // An L: the lower right is filled, the upper right is not.
    wedge.profile = {{-3, -3}, {3, -3}, {3, -1}, {-1, -1}, {-1, 3}, {-3, 3}};
    const Image frame = Frame();
    EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2 + 18, kHeight / 2 + 16), {0, 255, 0}));
    EXPECT_TRUE(Near(PixelAt(frame, kWidth / 2 - 16, kHeight / 2 - 16), {0, 255, 0}));
    EXPECT_FALSE(Near(PixelAt(frame, kWidth / 2 + 16, kHeight / 2 - 16), {0, 255, 0}));
}

TEST_F(ScenePixels, ManyMeshesShareInstancedDrawCalls) {
    AddCamera().clearFlags = Camera::ClearFlags::SolidColor;
    for (int i = 0; i < 300; ++i) {
        MeshRenderer& r = AddBox({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 7, 5}, Color::white(),
                                 {0.4f, 0.4f, 0.4f});
        r.mesh = i % 3 == 0 ? PrimitiveMesh::Sphere : PrimitiveMesh::Box;
        r.material.color = Color{static_cast<float>(i % 7) / 7.0f, 0.5f, 0.5f, 1};
    }
    Frame();
    EXPECT_EQ(renderer().stats().meshInstances, 300);
    EXPECT_LE(renderer().stats().drawCalls, 2);
}

}  // namespace
}  // namespace engine::test
