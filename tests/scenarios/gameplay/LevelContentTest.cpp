// Every level the gameplay scene holds, loaded as a run starts it: what the controller and the HUD rely
// on is there (the gates, one finish, the start point, zones the rider may touch), and the levels
// with fixed HUD markers show them.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <set>

#include "GameplayScene.h"
#include "engine/core/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Slider.h"
#include "level/Checkpoint.h"
#include "menus/levelselect/Level_Selection.h"

namespace {

using level_test::GameplayScene;

// Levels from this number on must have exactly five gates; earlier ones need at least two.
constexpr int kFirstLevelWithFiveGates = 20;

// Loads the scene in a temporary app, with level 1 chosen beforehand, and asks its manager for the
// count. Levels added to the scene are therefore tested without a change here.
int LevelsInScene() {
    testing_support::TestApp app(testing_support::RepoContent());
    game::Level_Selection::levelindex = 1;
    app->scenes().LoadNow("GamePlayScene");
    return engine::FindObjectOfType<game::GameManager>()->LevelCount();
}

// Runs while the parameterized tests are being registered, before any test body, so the scene load
// in LevelsInScene happens then too. The numbers start at 1, while the manager's list of levels
// starts at 0.
std::vector<int> EveryLevel() {
    std::vector<int> levels;
    for (int n = 1, count = LevelsInScene(); n <= count; ++n) levels.push_back(n);
    return levels;
}

// Trigger tags the rider's body may meet: zones it passes through without a crash, the finish it is meant
// to reach, and the blast zones of bombs ("deadly"), which are meant to end the run.
const std::set<std::string> kRiderSafeTriggers = {"Checkpoint",
                                                  "Complete",
                                                  "SpeedIncreasor",
                                                  "speedDecreaser",
                                                  "Booster",
                                                  "fly",
                                                  "cam",
                                                  "beforeHurdle",
                                                  "checkFailInHurdle",
                                                  "TNTExplode",
                                                  "SketchFab",
                                                  "tutorial",
                                                  "animatorEnabler1",
                                                  "deadly",
                                                  "heliTakeAway",
                                                  "rotater"};

// Walks depth first, each object before its children, and does not ask whether an object is
// active, so hidden parts of a level are checked too. The child count is read again at each step,
// so the callback must not add, remove or reorder children.
void Visit(engine::GameObject& object, const std::function<void(engine::GameObject&)>& each) {
    each(object);
    for (int i = 0; i < object.transform()->childCount(); ++i)
        Visit(*object.transform()->GetChild(i)->gameObject(), each);
}

class EveryLevelContent : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevelContent, HasItsGatesOneFinishAStartAndOnlyZonesTheRiderMayEnter) {
    const int level = GetParam();
    GameplayScene scene(level);
    // Level numbers are one above their index: level 20 is entry 19. An index out of range throws
    // here instead of reading past the list.
    engine::GameObject& root = *scene.manager().levels.at(level - 1);
    ASSERT_TRUE(root.activeInHierarchy());

    // The gates must be the children of the level root's first child. Another object placed before
    // it in the level would be taken for the gate list.
    const engine::Transform& gates = *root.transform()->GetChild(0);
    if (level >= kFirstLevelWithFiveGates)
        EXPECT_EQ(gates.childCount(), 5);
    else
        EXPECT_GE(gates.childCount(), 2);
    // The order of the children is part of the contract: the child at index 0 carries cp 1, the
    // next cp 2, and each must lie further along x than the one before it.
    for (int i = 0; i < gates.childCount(); ++i) {
        engine::GameObject& gate = *gates.GetChild(i)->gameObject();
        EXPECT_EQ(gate.tag, "Checkpoint") << gate.name;
        // A fatal check, because the next line dereferences the component.
        ASSERT_NE(gate.GetComponent<game::Checkpoint>(), nullptr) << gate.name;
        EXPECT_EQ(gate.GetComponent<game::Checkpoint>()->cp, i + 1) << gate.name;
        EXPECT_NEAR(gate.transform()->position().y, 0.0f, 0.01f) << gate.name << " stands on the ground";
        if (i > 0) {
            EXPECT_GT(gate.transform()->position().x, gates.GetChild(i - 1)->position().x) << gate.name;
        }
    }

    int finishes = 0;
    // One walk does two jobs: the comparison adds 1 for each finish, and each trigger collider is
    // checked against the list of permitted tags.
    Visit(root, [&](engine::GameObject& o) {
        finishes += o.tag == "Complete";
        // Solid colliders are passed over. The tag tested is that of the object holding the
        // collider, so a tag on its parent does not count.
        for (auto* collider : o.GetComponents<engine::Collider>())
            if (collider->isTrigger) {
                EXPECT_TRUE(kRiderSafeTriggers.count(o.tag)) << o.name << " tagged " << o.tag;
            }
    });
    EXPECT_EQ(finishes, 1);

    engine::Transform& starts = *scene.manager().playerbikepos->transform();
    // There is one start point per level, in level order, so the list must reach at least this
    // level before it is indexed below.
    ASSERT_GE(starts.childCount(), level);
    EXPECT_EQ(starts.GetChild(level - 1)->position(), engine::Vector3::zero()) << "levels start at the origin";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelContent, ::testing::ValuesIn(EveryLevel()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The HUD shows one marker per gate, at the gate's distance from the start, and no marker without a gate.
TEST_P(EveryLevelContent, ShowsAMarkerAtEachGate) {
    const int level = GetParam();
    GameplayScene scene(level);
    const game::GameManager& run = scene.manager();
    const engine::Transform& gates = *run.levels.at(level - 1)->transform()->GetChild(0);
    const engine::Ref<engine::Slider>* sliders[] = {&run.checkpoint1, &run.checkpoint2, &run.checkpoint3,
                                                    &run.checkpoint4, &run.checkpoint5};
    // These levels set their own marker distances, so a marker's value is not compared with its
    // gate here. The set must name the same levels as the LevelMarkers table below, or a level is
    // checked against the wrong source or not at all.
    const bool fixedLayout = std::set<int>{9, 10, 13, 25, 26, 29, 30}.count(level) > 0;
    for (int i = 0; i < 5; ++i) {
        const engine::Slider& marker = **sliders[i];
        // Applies to the fixed levels too: with three gates, the markers at index 0 to 2 are
        // active and those at 3 and 4 are not.
        EXPECT_EQ(marker.gameObject()->activeSelf(), i < gates.childCount()) << "checkpoint" << i + 1;
        if (i < gates.childCount() && !fixedLayout) {
            // A gate's x can serve as its distance because levels start at the origin, which the
            // test above checks.
            EXPECT_NEAR(marker.value, gates.GetChild(i)->position().x, 0.01f) << "checkpoint" << i + 1;
        }
    }
}

// The HUD markers these levels fix whatever their gates: checkpoint1 to checkpoint5, -1 for none.
struct FixedMarkers {
    int level;
    std::array<float, 5> values;
};

class LevelMarkers : public ::testing::TestWithParam<FixedMarkers> {};

TEST_P(LevelMarkers, ShowTheFixedDistances) {
    const FixedMarkers& m = GetParam();
    // The table may name levels the scene does not hold yet. They are skipped, since loading one
    // would leave nothing to compare.
    if (m.level > LevelsInScene()) GTEST_SKIP() << "level " << m.level << " is not built yet";
    GameplayScene scene(m.level);
    const game::GameManager& run = scene.manager();
    const engine::Ref<engine::Slider>* sliders[] = {&run.checkpoint1, &run.checkpoint2, &run.checkpoint3,
                                                    &run.checkpoint4, &run.checkpoint5};
    // A negative entry leaves that marker's value unchecked. Whether the marker is visible is
    // covered by ShowsAMarkerAtEachGate.
    for (int i = 0; i < 5; ++i)
        if (m.values[i] >= 0) {
            EXPECT_EQ((*sliders[i])->value, m.values[i]) << "checkpoint" << i + 1;
        }
}

// In the row for level 25, for example, only checkpoint1 is compared, with 45. The values are
// whole numbers that a float holds exactly, so the test compares them without a tolerance.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelMarkers,
    ::testing::Values(FixedMarkers{9, {86, 233, 490, -1, -1}}, FixedMarkers{10, {185, 350, 450, -1, -1}},
                      FixedMarkers{13, {100, 300, 530, -1, -1}}, FixedMarkers{25, {45, -1, -1, -1, -1}},
                      FixedMarkers{26, {125, 245, -1, -1, -1}}, FixedMarkers{29, {95, 210, 330, 435, 605}},
                      FixedMarkers{30, {125, 180, 350, 520, 700}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
