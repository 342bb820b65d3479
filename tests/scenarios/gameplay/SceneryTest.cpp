// Each group of levels rides in its own scenery, and its props stand on the field behind the track.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameplayScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderEnvironment.h"
#include "engine/render/RenderSettings.h"

namespace {

using level_test::GameplayScene;

// Child names under the Scenery object. Both tests walk this list, so a variant left out of it is
// neither caught when wrongly shown nor has its props measured.
const std::vector<std::string> kVariants{"Meadow", "Desert", "Town", "Alpine"};

// Collects every shown variant instead of stopping at the first, so two sceneries showing at once
// fail the comparison with a one-name list.
std::vector<std::string> shownVariants() {
    std::vector<std::string> shown;
    for (const std::string& name : kVariants)
        if (GameplayScene::Shown("Scenery/" + name)) shown.push_back(name);
    return shown;
}

struct SceneryCase {
    int level;
    const char* scenery;
};

TEST(Scenery, EachLevelGroupShowsItsOwnSceneryAndSky) {
    // The levels sit on both sides of each change of scenery: 4 and 5, 9 and 10, 14 and 15.
    const SceneryCase cases[] = {{1, "Meadow"},  {4, "Meadow"},  {5, "Desert"},  {9, "Desert"},
                                 {10, "Town"},   {14, "Town"},   {15, "Alpine"}, {30, "Alpine"},
                                 {31, "Alpine"}, {35, "Alpine"}, {2, "Meadow"}};  // and back: a later run hides the
                                                                                  // earlier one's scenery
    GameplayScene scene(cases[0].level);
    for (const SceneryCase& c : cases) {
        scene.level = c.level;
        scene.Load();
        EXPECT_EQ(shownVariants(), std::vector<std::string>{c.scenery}) << "level " << c.level;
        const auto* environment =
            GameplayScene::Object(std::string("Scenery/") + c.scenery)->GetComponent<engine::RenderEnvironment>();
        // Stops the test here, because the next line reads through the pointer.
        ASSERT_NE(environment, nullptr) << c.scenery;
        EXPECT_EQ(engine::RenderSettings::sky(), environment->sky) << "level " << c.level;
    }
}

// Half the height of a primitive at scale 1 (the cylinder is two units tall).
float halfHeight(engine::PrimitiveMesh mesh) { return mesh == engine::PrimitiveMesh::Cylinder ? 1.0f : 0.5f; }

TEST(Scenery, PropsStandOnTheFieldBehindTheTrack) {
    constexpr float kFieldTop = -0.1f, kTrackBack = 3.0f;
    GameplayScene scene;
    const engine::Transform& scenery = *GameplayScene::Object("Scenery")->transform();
    for (const std::string& name : kVariants) {
        // The lookup goes through transforms, and the mesh search below passes true for inactive
        // objects, so the variants hidden on this level are measured too.
        const engine::Transform* variant = scenery.Find(name);
        ASSERT_NE(variant, nullptr) << name;
        const engine::Transform* props = variant->Find("Props");
        ASSERT_NE(props, nullptr) << name;
        ASSERT_GT(props->childCount(), 0) << name;
        for (int i = 0; i < props->childCount(); ++i) {
            const engine::GameObject& prop = *props->GetChild(i)->gameObject();
            // Starting values lie far outside the scene, so the first mesh replaces them. A prop
            // without any mesh keeps low at 1e9 and fails the floating check.
            float low = 1e9f, high = -1e9f, front = 1e9f;
            for (const auto* mesh : prop.GetComponentsInChildren<engine::MeshRenderer>(true)) {
                const engine::Vector3 at = mesh->transform()->position(), size = mesh->transform()->lossyScale();
                // A cube of height 2 centred at y 0.9 and a cylinder scaled 2 centred at y 1.9
                // both get a low of -0.1, exactly the field top. Rotation is not taken into
                // account.
                low = std::min(low, at.y - halfHeight(mesh->mesh) * size.y);
                high = std::max(high, at.y + halfHeight(mesh->mesh) * size.y);
                front = std::min(front, at.z - 0.5f * size.z);
            }
            const std::string where = name + " prop " + std::to_string(i) + " (" + prop.name + ")";
            EXPECT_LE(low, kFieldTop + 0.01f) << where << " floats";
            EXPECT_GT(high, kFieldTop + 0.5f) << where << " is sunk";
            EXPECT_GT(front, kTrackBack) << where << " stands on the track";
        }
    }
}

}  // namespace
