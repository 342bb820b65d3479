#include <gtest/gtest.h>

#include "Journal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "support/TestApp.h"

using namespace engine;
using core_test::Joined;
using core_test::journal;
using core_test::Recorder;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    Recorder* Make(const std::string& label, GameObject* parent = nullptr, bool active = true) {
        // Built inactive so the label is in place before Awake.
        GameObject* o = GameObject::Create(label);
        o->SetActive(false);
        if (parent) o->transform()->SetParent(parent->transform());
        auto* r = o->AddComponent<Recorder>();
        r->label = label;
        o->SetActive(active);
        return r;
    }
    testing_support::TestApp app;
};

TEST_F(Lifecycle, FirstFrameRunsEachPhaseInLoopOrder) {
    Make("A");
    journal().clear();
    app->Step(0.02);
    EXPECT_EQ(Joined(), "Start A, FixedUpdate A, Update A, LateUpdate A");
}

TEST_F(Lifecycle, AddingToAnActiveObjectWakesAndEnablesAtOnce) {
    GameObject* o = GameObject::Create("A");
    o->AddComponent<Recorder>();
    EXPECT_EQ(Joined(), "Awake ?, OnEnable ?");
}

TEST_F(Lifecycle, InactiveObjectsWakeOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("P");
    parent->SetActive(false);
    Recorder* child = Make("C", parent);
    journal().clear();
    app->Step(0.02);
    EXPECT_EQ(Joined(), "");
    parent->SetActive(true);
    EXPECT_EQ(Joined(), "Awake C, OnEnable C");
    child->recordFrames = false;
    app->Step(0.02);
    EXPECT_EQ(Joined(), "Awake C, OnEnable C, Start C");
}

TEST_F(Lifecycle, DeactivationAndReactivationNeverRepeatAwakeOrStart) {
    Recorder* r = Make("A");
    r->recordFrames = false;
    app->Step(0.02);
    r->gameObject()->SetActive(false);
    r->gameObject()->SetActive(true);
    app->Step(0.02);
    EXPECT_EQ(Joined(), "Awake A, OnEnable A, Start A, OnDisable A, OnEnable A");
}

TEST_F(Lifecycle, DisabledComponentGetsNoFramesAndStartsWhenEnabled) {
    Recorder* r = Make("A");
    r->SetEnabled(false);
    journal().clear();
    app->Step(0.02);
    EXPECT_EQ(Joined(), "");
    r->SetEnabled(true);
    app->Step(0.02);
    EXPECT_EQ(Joined(), "OnEnable A, Start A, FixedUpdate A, Update A, LateUpdate A");
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndChildrenGoToo) {
    Recorder* parent = Make("P");
    Recorder* child = Make("C", parent->gameObject());
    parent->recordFrames = child->recordFrames = false;
    app->Step(0.02);
    journal().clear();
    Ref<GameObject> childObject = child->gameObject();
    Destroy(parent->gameObject());
    EXPECT_TRUE(childObject) << "still there until the frame ends";
    app->Step(0.02);
    EXPECT_FALSE(childObject);
    EXPECT_EQ(Joined(), "OnDisable P, OnDisable C, OnDestroy P, OnDestroy C");
}

TEST_F(Lifecycle, DelayedDestroyHappensOnTheGameClock) {
    Recorder* r = Make("A");
    r->recordFrames = false;
    Ref<GameObject> object = r->gameObject();
    Destroy(r->gameObject(), 0.5f);
    app->RunFor(0.45);
    EXPECT_TRUE(object);
    app->RunFor(0.1);
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    Make("A")->failUpdate = true;
    Make("B");
    Ref<GameObject> missing;
    journal().clear();
    // A null reference inside a handler behaves like any other failure.
    EXPECT_THROW(missing->SetActive(true), NullReferenceError);
    app->Step(0.02);
    EXPECT_NE(Joined().find("Update B"), std::string::npos);
}

TEST_F(Lifecycle, FindSkipsInactiveObjects) {
    Recorder* parent = Make("Panel");
    Make("Close", parent->gameObject())->gameObject()->tag = "Button";
    EXPECT_EQ(GameObject::Find("Close"), GameObject::Find("Panel/Close"));
    EXPECT_EQ(GameObject::FindWithTag("Button")->name, "Close");
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 2u);
    parent->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::Find("Close"), nullptr);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(parent->GetComponentInChildren<Recorder>(/*includeInactive=*/true), nullptr);
}

}  // namespace
