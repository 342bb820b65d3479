#include <gtest/gtest.h>

#include <thread>

#include "Journal.h"
#include "engine/core/BackgroundJob.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

using namespace engine;
using core_test::Joined;
using core_test::journal;
using core_test::Recorder;

namespace {

// Counts how far a routine got and whether its frame was torn down.
struct Progress {
    int steps = 0;
    bool frameDestroyed = false;
};
struct FrameWatch {
    Progress& p;
    ~FrameWatch() { p.frameDestroyed = true; }
};

Routine Ticker(Progress& p, float seconds, bool realtime) {
    FrameWatch watch{p};
    for (;;) {
        if (realtime)
            co_await WaitForSecondsRealtime{seconds};
        else
            co_await WaitForSeconds{seconds};
        ++p.steps;
    }
}

Routine FrameTicker(Progress& p) {
    FrameWatch watch{p};
    for (;;) {
        co_await NextFrame{};
        ++p.steps;
    }
}

class Scheduling : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        recorder = GameObject::Create("R")->AddComponent<Recorder>();
        recorder->recordFrames = false;
        recorder->label = "R";
        app->Step(0.02);  // past Start
        journal().clear();
    }
    // Declared before the app: routines still hold them while the app shuts down.
    Progress a, b, c;
    testing_support::TestApp app;
    Recorder* recorder = nullptr;
};

TEST_F(Scheduling, InvokeCallsByNameOnceItsTimeHasCome) {
    recorder->Invoke("Ping", 0.5f);
    EXPECT_TRUE(recorder->IsInvoking("Ping"));
    app->RunFor(0.45);
    EXPECT_EQ(Joined(), "");
    app->RunFor(0.1);
    EXPECT_EQ(Joined(), "Ping R");
    EXPECT_FALSE(recorder->IsInvoking("Ping"));
}

TEST_F(Scheduling, CancelInvokeStopsOnlyThatName) {
    recorder->Invoke("Ping", 0.1f);
    recorder->InvokeRepeating("Ping", 0.2f, 0.2f);
    recorder->CancelInvoke("Ping");
    EXPECT_FALSE(recorder->IsInvoking("Ping"));
    app->RunFor(1.0);
    EXPECT_EQ(Joined(), "");
}

TEST_F(Scheduling, InvokeRepeatingKeepsItsRate) {
    recorder->InvokeRepeating("Ping", 0.1f, 0.25f);
    app->RunFor(0.99);  // due at 0.1, 0.35, 0.6, 0.85
    EXPECT_EQ(journal().size(), 4u);
}

TEST_F(Scheduling, TimeScaleZeroHoldsFixedStepsScaledDelaysAndRoutinesButNotRealTime) {
    Progress& scaled = a;
    Progress& real = b;
    Progress& everyFrame = c;
    recorder->StartCoroutine(Ticker(scaled, 0.1f, false));
    recorder->StartCoroutine(Ticker(real, 0.1f, true));
    recorder->StartCoroutine(FrameTicker(everyFrame));
    recorder->Invoke("Ping", 0.1f);
    Time::SetTimeScale(0);
    const double fixedBefore = app->time().fixedTime;
    app->RunFor(1.0);
    EXPECT_EQ(app->time().fixedTime, fixedBefore);
    EXPECT_EQ(scaled.steps, 0);
    EXPECT_EQ(everyFrame.steps, 0);
    EXPECT_EQ(Joined(), "");
    EXPECT_GE(real.steps, 8);  // each wait ends on a frame boundary
    Time::SetTimeScale(1);
    app->RunFor(0.15);
    EXPECT_EQ(scaled.steps, 1);
    EXPECT_GT(everyFrame.steps, 0);
    EXPECT_EQ(Joined(), "Ping R");
}

TEST_F(Scheduling, FixedStepsFollowTheScaledClock) {
    const double start = app->time().fixedTime;
    app->RunFor(1.0);
    const int steps = static_cast<int>((app->time().fixedTime - start) / 0.02 + 0.5);
    EXPECT_EQ(steps, 50);
    Time::SetTimeScale(0.5f);
    const double half = app->time().fixedTime;
    app->RunFor(1.0);
    EXPECT_EQ(static_cast<int>((app->time().fixedTime - half) / 0.02 + 0.5), 25);
}

TEST_F(Scheduling, RoutinesDieWithTheirObject) {
    Progress& deactivated = a;
    Progress& destroyed = b;
    recorder->StartCoroutine(Ticker(deactivated, 0.05f, false));
    Recorder* other = GameObject::Create("O")->AddComponent<Recorder>();
    other->recordFrames = false;
    other->StartCoroutine(Ticker(destroyed, 0.05f, false));
    app->RunFor(0.2);
    EXPECT_GT(deactivated.steps, 0);
    recorder->gameObject()->SetActive(false);
    Destroy(other->gameObject());
    const int before = deactivated.steps;
    app->RunFor(0.5);
    EXPECT_EQ(deactivated.steps, before);
    EXPECT_TRUE(deactivated.frameDestroyed);
    EXPECT_TRUE(destroyed.frameDestroyed);
    // Reactivation does not bring a stopped routine back.
    recorder->gameObject()->SetActive(true);
    app->RunFor(0.2);
    EXPECT_EQ(deactivated.steps, before);
}

Routine WaitForOther(RoutineHandle other, std::vector<std::string>& log) {
    co_await other;
    log.push_back("after other");
    co_await NextFrame{};
    log.push_back("next frame");
}

Routine Short(std::vector<std::string>& log) {
    log.push_back("short started");
    co_await WaitForSeconds{0.1f};
    log.push_back("short done");
}

TEST_F(Scheduling, RoutinesRunToTheirFirstWaitAtOnceAndCanAwaitEachOther) {
    std::vector<std::string> log;
    RoutineHandle shortOne = recorder->StartCoroutine(Short(log));
    EXPECT_EQ(log, std::vector<std::string>{"short started"});
    recorder->StartCoroutine(WaitForOther(shortOne, log));
    app->RunFor(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"short started", "short done", "after other", "next frame"}));
    EXPECT_FALSE(shortOne.running());
}

TEST_F(Scheduling, StopCoroutineEndsJustThatRoutine) {
    RoutineHandle first = recorder->StartCoroutine(Ticker(a, 0.05f, false));
    recorder->StartCoroutine(Ticker(b, 0.05f, false));
    recorder->StopCoroutine(first);
    app->RunFor(0.3);
    EXPECT_EQ(a.steps, 0);
    EXPECT_GT(b.steps, 0);
    recorder->StopAllCoroutines();
    EXPECT_TRUE(b.frameDestroyed);
}

TEST_F(Scheduling, OtherThreadsHandWorkToTheNextFrame) {
    bool ran = false;
    std::thread worker([&] { app->mainThread().Post([&] { ran = true; }); });
    worker.join();
    EXPECT_FALSE(ran);
    app->Step(0.02);
    EXPECT_TRUE(ran);
}

Routine AwaitJob(const BackgroundJob<int>& job, std::vector<std::string>& log) {
    co_await job.Done();
    try {
        log.push_back("result " + std::to_string(job.result()));
    } catch (const std::runtime_error& e) {
        log.push_back(std::string("failed: ") + e.what());
    }
}

// Work done on another thread reaches its routine at the next frame however long the thread takes,
// so runs are the same whatever the machine's load; what the work throws reaches the routine too.
TEST_F(Scheduling, BackgroundWorkIsHandedOverAtTheNextFrameWhateverItsTiming) {
    const BackgroundJob<int> slow([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return 7;
    });
    const BackgroundJob<int> failing([]() -> int { throw std::runtime_error("damaged"); });
    std::vector<std::string> log;
    recorder->StartCoroutine(AwaitJob(slow, log));
    recorder->StartCoroutine(AwaitJob(failing, log));
    EXPECT_FALSE(slow.done());
    app->Step(0.02);
    EXPECT_TRUE(slow.done());
    EXPECT_EQ(log, (std::vector<std::string>{"result 7", "failed: damaged"}));
}

}  // namespace
