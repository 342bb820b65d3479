#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Statics.h"
#include "support/TestApp.h"

using namespace engine;
using core_test::Joined;
using core_test::journal;
using core_test::Recorder;

namespace {

TEST(Instantiate, CopiesFieldsAndPointsInnerReferencesAtTheCopy) {
    testing_support::TestApp app;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* root = GameObject::Create("Bike");
    GameObject* wheel = GameObject::Create("Wheel");
    wheel->transform()->SetParent(root->transform());
    wheel->transform()->SetLocalPosition({1, 0, 0});
    auto* wheelRecorder = wheel->AddComponent<Recorder>();
    auto* r = root->AddComponent<Recorder>();
    r->label = "original";
    r->speed = 2.5f;
    r->target = wheel;
    r->peer = wheelRecorder;
    r->targets = {outside, wheel};

    GameObject* copy = Instantiate(*root, Vector3{10, 0, 0}, Quaternion::identity());
    auto* c = copy->GetComponent<Recorder>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(copy->name, "Bike(Clone)");
    EXPECT_EQ(c->label, "original");
    EXPECT_EQ(c->speed, 2.5f);
    Transform* copiedWheel = copy->transform()->Find("Wheel");
    ASSERT_NE(copiedWheel, nullptr);
    EXPECT_EQ(c->target.get(), copiedWheel->gameObject());
    EXPECT_EQ(c->peer.get(), copiedWheel->gameObject()->GetComponent<Recorder>());
    EXPECT_EQ(c->targets[0].get(), outside) << "references out of the tree stay";
    EXPECT_EQ(c->targets[1].get(), copiedWheel->gameObject());
    EXPECT_EQ(copiedWheel->position(), (Vector3{11, 0, 0}));
    EXPECT_EQ(r->target.get(), wheel) << "the original is untouched";
}

TEST(Instantiate, TheCopyWakesOnlyAfterEveryFieldIsSet) {
    testing_support::TestApp app;
    GameObject* root = GameObject::Create("A");
    root->AddComponent<Recorder>()->label = "L";
    journal().clear();
    Instantiate(*root);
    EXPECT_EQ(Joined(), "Awake L, OnEnable L");
}

TEST(Instantiate, AHiddenTemplateGivesAHiddenCopyThatWakesWhenShown) {
    testing_support::TestApp app;
    GameObject* effect = GameObject::Create("Effect");
    effect->AddComponent<Recorder>()->label = "E";
    effect->SetActive(false);
    journal().clear();
    GameObject* copy = Instantiate(*effect);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(Joined(), "");
    copy->SetActive(true);
    EXPECT_EQ(Joined(), "Awake E, OnEnable E");
}

TEST(Statics, ANewApplicationStartsFromTheInitialValues) {
    static Static<int> counter{7};
    static Static<std::string> name{"start"};
    {
        testing_support::TestApp app;
        counter += 5;
        name = "changed";
    }
    testing_support::TestApp fresh;
    EXPECT_EQ(counter.get(), 7);
    EXPECT_EQ(name.get(), "start");
}

class SceneLoading : public ::testing::Test {
protected:
    SceneLoading() {
        content.Write("build.json", R"({"scenes": ["First", "Second"]})");
        content.Write("scenes/First.json", R"({"objects": [
            {"name": "Keeper", "components": [{"type": "Recorder", "label": "keeper", "recordFrames": false}]},
            {"name": "Local", "components": [{"type": "Recorder", "label": "local", "recordFrames": false}]}]})");
        content.Write("scenes/Second.json", R"({"objects": [
            {"name": "Fresh", "components": [{"type": "Recorder", "label": "fresh", "recordFrames": false}]}]})");
        app = std::make_unique<testing_support::TestApp>(content.path());
    }
    testing_support::TempDir content;
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(SceneLoading, LoadHappensAtTheEndOfTheFrameAndPersistentObjectsSurvive) {
    Application& a = **app;
    a.scenes().LoadNow("First");
    DontDestroyOnLoad(GameObject::Find("Keeper"));
    a.Step(0.02);
    journal().clear();
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First") << "not before the frame ends";
    a.Step(0.02);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("Local"), nullptr);
    EXPECT_EQ(Joined(), "OnDisable local, OnDestroy local, Awake fresh, OnEnable fresh");
}

TEST_F(SceneLoading, ADelayedCallDiesWithItsScene) {
    Application& a = **app;
    a.scenes().LoadNow("First");
    GameObject::Find("Local")->GetComponent<Recorder>()->Invoke("Ping", 0.5f);
    SceneManager::LoadScene("Second");
    a.RunFor(1.0);
    EXPECT_EQ(Joined().find("Ping"), std::string::npos);
}

TEST_F(SceneLoading, AnIndexOutsideTheBuildIsRefused) {
    EXPECT_THROW(SceneManager::LoadScene(2), std::out_of_range);
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
}

}  // namespace
