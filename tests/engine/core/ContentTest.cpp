#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/ContentLibrary.h"
#include "engine/core/Objects.h"
#include "engine/core/ReflectionBuilder.h"
#include "engine/core/Scene.h"
#include "support/TestApp.h"

using namespace engine;
using core_test::Recorder;

namespace {

class Content : public ::testing::Test {
protected:
    Scene& Load(const std::string& sceneJson) {
        dir.Write("scenes/Test.json", sceneJson);
        app = std::make_unique<testing_support::TestApp>(dir.path());
        return (**app).scenes().LoadNow("Test");
    }
    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(Content, ObjectsComponentsFieldsAndReferencesLoad) {
    dir.Write("levels/ramp.json", R"(
        // a level file: its references start from its own top object
        {"name": "Ramp", "active": false, "children": [
            {"name": "Top", "position": [4, 2, 0]},
            {"name": "Zone", "tag": "Finish", "components": [{"type": "Recorder", "target": "Ramp/Top", "peer": "/Hud"}]}]})");
    Load(R"({"objects": [
        {"name": "Hud", "layer": 5, "components": [{"type": "Recorder", "enabled": false, "label": "hud", "counter": 3, "speed": 1.5,
            "text": "hi", "target": "Hud/Panel", "targets": ["/Level1/Top", null]}],
         "children": [{"name": "Panel", "active": false, "rotation": [0, 0, 90], "scale": [2, 2, 2]}]},
        {"include": "levels/ramp.json", "name": "Level1", "position": [100, 0, 0]}]})");

    GameObject* hud = GameObject::Find("Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->layer, 5);
    auto* r = hud->GetComponent<Recorder>();
    EXPECT_EQ(r->counter, 3);
    EXPECT_FALSE(r->enabled());
    EXPECT_EQ(r->speed, 1.5f);
    EXPECT_EQ(r->text, "hi");
    ASSERT_TRUE(r->target);
    EXPECT_EQ(r->target->name, "Panel");
    EXPECT_FALSE(r->target->activeSelf());
    EXPECT_NEAR(r->target->transform()->localEulerAngles().z, 90.0f, 1e-3f);
    ASSERT_EQ(r->targets.size(), 2u);
    EXPECT_EQ(r->targets[0]->name, "Top");
    EXPECT_EQ(r->targets[0]->transform()->position(), (Vector3{104, 2, 0}));
    EXPECT_FALSE(r->targets[1]);

    Transform* zone = r->targets[0]->transform()->parent()->Find("Zone");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->gameObject()->tag, "Finish");
    auto* zr = zone->gameObject()->GetComponent<Recorder>();
    EXPECT_EQ(zr->target->name, "Top");
    EXPECT_EQ(zr->peer.get(), r);
    EXPECT_EQ(zone->parent()->gameObject()->name, "Level1");
    EXPECT_FALSE(zone->gameObject()->activeInHierarchy()) << "the level's own active flag holds";
}

TEST_F(Content, AnIncludeSetsFieldsOfItsOwnCopyOnly) {
    dir.Write("prefabs/gate.json",
              R"({"name": "Gate", "components": [{"type": "Recorder", "counter": 1, "label": "gate"}],
        "children": [{"name": "Flag", "children": [{"name": "Cloth", "components": [{"type": "Recorder", "text": "red"}]}]},
                     {"name": "Post"}]})");
    Load(R"({"objects": [
        {"include": "prefabs/gate.json", "name": "G1"},
        {"include": "prefabs/gate.json", "name": "G2", "set": {"Recorder.counter": 2, "Flag/Cloth/Recorder.text": "green",
                                                              "Recorder.target": "Gate/Post"}}]})");
    auto* g1 = GameObject::Find("G1")->GetComponent<Recorder>();
    auto* g2 = GameObject::Find("G2")->GetComponent<Recorder>();
    EXPECT_EQ(g1->counter, 1);
    EXPECT_EQ(g2->counter, 2);
    EXPECT_EQ(g2->label, "gate") << "fields not set keep the prefab's value";
    EXPECT_EQ(GameObject::Find("G1/Flag/Cloth")->GetComponent<Recorder>()->text, "red");
    EXPECT_EQ(GameObject::Find("G2/Flag/Cloth")->GetComponent<Recorder>()->text, "green");
    ASSERT_TRUE(g2->target) << "a reference set by the include starts at the included file's top object";
    EXPECT_EQ(g2->target->transform()->parent()->gameObject(), GameObject::Find("G2"));
}

struct BadCase {
    const char* what;
    const char* scene;
    const char* message;  // expected in the error text
};

class BadContent : public Content, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadContent, NamesTheFileTheObjectAndTheField) {
    const BadCase& c = GetParam();
    dir.Write("levels/self.json", R"({"include": "levels/self.json"})");
    dir.Write("prefabs/gate.json",
              R"({"name": "Gate", "components": [{"type": "Recorder"}], "children": [{"name": "Flag"}]})");
    try {
        Load(c.scene);
        FAIL() << "loaded without complaint";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadContent,
    ::testing::Values(
        BadCase{"broken json", R"({"objects": [ )", "scenes/Test.json: objects[0]: not valid JSON"},
        BadCase{"number beyond any float", R"({"objects": [{"name": "A"}, {"name": "B", "position": [0, 1e400, 0]}]})",
                "scenes/Test.json: objects[1].position[1]: not valid JSON"},
        BadCase{"number beyond a float", R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})",
                "A: position: expected a number of at most 3.4e38, got number 1e+39"},
        BadCase{"negative size",
                R"({"objects": [{"name": "A", "components": [{"type": "BoxCollider", "size": [1, -2, 1]}]}]})",
                "A: BoxCollider.size: expected at least 0, got -2"},
        BadCase{"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                "scenes/Test.json: A: Nope: unknown component type"},
        BadCase{"unknown field", R"({"objects": [{"name": "A", "children": [{"name": "B",
                 "components": [{"type": "Recorder", "lable": "x"}]}]}]})",
                "scenes/Test.json: A/B: Recorder.lable: unknown field"},
        BadCase{"wrong value type",
                R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": "3"}]}]})",
                "A: Recorder.counter: expected an integer, got string \"3\""},
        BadCase{"out of range",
                R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "counter": 3000000000}]}]})",
                "Recorder.counter: integer 3000000000 is out of range"},
        BadCase{"bad vector", R"({"objects": [{"name": "A", "position": [1, 2]}]})",
                "A: position: expected a list of 3 numbers"},
        BadCase{"missing reference",
                R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "target": "A/Gone"}]}]})",
                "A: Recorder.target: no object at \"A/Gone\""},
        BadCase{"reference to the wrong kind",
                R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "peer": "B"}]},
                 {"name": "B"}]})",
                "A: Recorder.peer: \"B\": object has no Recorder component"},
        BadCase{"bad list item",
                R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "targets": ["A", 4]}]}]})",
                "Recorder.targets: item 1: expected an object path"},
        BadCase{"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", "A: colour: unknown object key"},
        BadCase{"unnamed object", R"({"objects": [{"name": "A", "children": [{}]}]})",
                "A/(unnamed): name: every object needs a name"},
        BadCase{"missing include", R"({"objects": [{"include": "levels/none.json"}]})",
                "levels/none.json: cannot open"},
        BadCase{"include cycle", R"({"objects": [{"include": "levels/self.json"}]})",
                "levels/self.json: include: includes itself"},
        BadCase{"escape from content", R"({"objects": [{"include": "../secret.json"}]})", "content paths are relative"},
        BadCase{"set without a type", R"({"objects": [{"include": "prefabs/gate.json", "set": {"counter": 2}}]})",
                "scenes/Test.json: Gate: set.counter: expected \"Type.field\""},
        BadCase{"set on a missing child",
                R"({"objects": [{"include": "prefabs/gate.json", "name": "G", "set": {"Flg/Recorder.counter": 2}}]})",
                "scenes/Test.json: G: set.Flg/Recorder.counter: no child \"Flg\" in prefabs/gate.json"},
        BadCase{"set on a missing component",
                R"({"objects": [{"include": "prefabs/gate.json", "set": {"Flag/Recorder.counter": 2}}]})",
                "Gate: set.Flag/Recorder.counter: the included object has no Recorder component"},
        BadCase{"set of an unknown field",
                R"({"objects": [{"include": "prefabs/gate.json", "set": {"Recorder.countr": 2}}]})",
                "Gate: set.Recorder.countr: unknown field"},
        BadCase{"set of a wrong value",
                R"({"objects": [{"include": "prefabs/gate.json", "set": {"Recorder.counter": "2"}}]})",
                "scenes/Test.json: Gate: set.Recorder.counter: expected an integer, got string \"2\""},
        BadCase{"set that is not an object", R"({"objects": [{"include": "prefabs/gate.json", "set": [1]}]})",
                "Gate: set: expected {\"Type.field\": value, ...}"},
        BadCase{"layer out of range", R"({"objects": [{"name": "A", "layer": 32}]})", "A: layer: layers are 0 to 31"},
        BadCase{"name with a slash", R"({"objects": [{"name": "A/B"}]})",
                "A/B: name: names must be non-empty and contain no '/'"},
        BadCase{"child that is no object", R"({"objects": [{"name": "A", "children": [3]}]})",
                "scenes/Test.json: A: expected an object, got number 3"},
        BadCase{"children that are no list", R"({"objects": [{"name": "A", "children": {}}]})",
                "A: children: expected a list of objects"},
        BadCase{"components that are no list", R"({"objects": [{"name": "A", "components": {"type": "Recorder"}}]})",
                "A: components: expected a list of components"},
        BadCase{"component without a type", R"({"objects": [{"name": "A", "components": [{"counter": 1}]}]})",
                "A: components: each component needs a \"type\""},
        BadCase{"component enabled by a number",
                R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "enabled": 1}]}]})",
                "A: Recorder.enabled: expected"},
        BadCase{"abstract component", R"({"objects": [{"name": "A", "components": [{"type": "Collider"}]}]})",
                "A: Collider: this component type cannot be placed in content"},
        BadCase{"object key beside an include", R"({"objects": [{"include": "prefabs/gate.json", "tag": "X"}]})",
                "scenes/Test.json: tag: not allowed beside \"include\""},
        BadCase{"bad placement of an include",
                R"({"objects": [{"include": "prefabs/gate.json", "name": "G", "scale": [1]}]})",
                "G: scale: expected a list of 3 numbers"}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(Content, ContentNestedTooDeeplyIsAnErrorNotACrash) {
    std::string deep = R"({"objects": [)";
    for (int i = 0; i < 100000; ++i) deep += R"({"name": "A", "children": [)";
    for (int i = 0; i < 100000; ++i) deep += "]}";
    deep += "]}";
    try {
        Load(deep);
        FAIL() << "loaded without complaint";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("scenes/Test.json: nested more than 64 levels deep"), std::string::npos)
            << e.what();
    }
}

TEST(DescribeValue, ShowsOnlyTheStartOfAHugeOrDeepValue) {
    nlohmann::json deep = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
    EXPECT_EQ(detail::describe(deep), "array [[[[[[[[[...]]]]]]]]]");
    EXPECT_EQ(detail::describe(nlohmann::json(std::string(10'000'000, 'x'))).size(), 47u);
    EXPECT_EQ(detail::describe(nlohmann::json{{"a", {1, 2}}, {"b", "c"}}), R"(object {"a":[1,2],"b":"c"})");
    EXPECT_EQ(detail::describe(nlohmann::json::array({1, 2, 3})), "array [1,2,3]");
}

TEST_F(Content, PrefabsAreTemplatesThatNeverRunThemselves) {
    core_test::journal().clear();
    dir.Write("prefabs/coin.json", R"({"name": "Coin", "components": [{"type": "Recorder", "label": "coin"}]})");
    Load(R"({"objects": []})");
    GameObject& coin = LoadPrefab("prefabs/coin.json");
    EXPECT_EQ(core_test::Joined(), "");
    EXPECT_EQ(GameObject::Find("Coin"), nullptr);
    GameObject* placed = Instantiate(coin);
    EXPECT_EQ(core_test::Joined(), "Awake coin, OnEnable coin");
    EXPECT_EQ(GameObject::Find("Coin(Clone)"), placed);
}

}  // namespace
