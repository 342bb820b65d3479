/*
 * Runs GM_FPS_Decider at exact frame rates and checks what a measurement leaves behind: the stored
 * GM_FPS_D value, the log lines, the analytics event and HQX_AdIDs::Ads_Purchase. List 0 of the
 * ad-order table holds a code for each bucket, list 1 the thresholds between the buckets. The
 * fixture tests build the application with StartAt, then fill the lists and preferences, then
 * attach the probe with StartProbe and let Measure run the frames. That order matters, because the
 * table and any stored value must be in place when the probe decides.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HouseAdsFixture.h"
#include "ads/GM_FPS_Decider.h"
#include "ads/HQX_AdIDs.h"
#include "ads/MainAdsManagerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/sdk/Firebase.h"

namespace {

using game::HQX_AdIDs;

// Fills ad-order list `list` as a document would.
void SetList(int list, const std::vector<std::string>& items) {
    // The position becomes the entry's number, so {"6", "16"} fills entries 0 and 1.
    for (std::size_t i = 0; i < items.size(); ++i)
        HQX_AdIDs::adorderhandler->add_data(list, items[i], static_cast<int>(i));
}

void DefaultTable() {
    SetList(0, {"all", "all", "all", "fs", "no"});
    SetList(1, {"6", "16", "22", "26", "30"});
}

// probe_ belongs to the object it sits on, so StartProbe has to set it again after each StartAt.
class ProbeTest : public houseads_test::HouseAdsTest {
protected:
    // An application whose frames come at exactly `framesPerSecond`.
    void StartAt(int framesPerSecond) {
        // Destroys the old application before the next is built; the assignment below alone would
        // let both exist for a while on the same data directory.
        app_.reset();
        engine::AppOptions options;
        options.contentDir = content_.path();
        options.dataDir = data_.path();
        // 1.0 keeps the division in floating point: 25 fps gives 0.04 s a frame, where integers
        // would give 0.
        options.headlessFrameTime = 1.0 / framesPerSecond;
        app_ = std::make_unique<engine::Application>(options);
        // Lets the probe report its bucket. A test that wants no reporting clears it after
        // StartAt.
        HQX_AdIDs::Check_Firebase = true;
    }
    void StartProbe(bool withController = true) {
        auto* host = engine::GameObject::Create("MainAdsManager");
        if (withController) host->AddComponent<game::MainAdsManagerController>();
        probe_ = host->AddComponent<game::GM_FPS_Decider>();
        // Measure() works out its running time from this value, so the two stay in step.
        probe_->count_wait = 3;
    }
    // Runs the whole measurement.
    void Measure() { app().RunFor(probe_->count_wait * probe_->frequency + 0.5); }
    std::vector<std::string> EventsSent() {
        auto& firebase = engine::sdk::FirebaseBackend::Of(app());
        // The events are read back from the file, so lines the writer still holds must reach the
        // disk first.
        firebase.log().writer().Flush();
        std::vector<std::string> names;
        for (const auto& line : engine::sdk::ReadEventLog(firebase.log().writer().file()))
            if (line.value("kind", "") == "event") names.push_back(line.value("event", ""));
        return names;
    }

    game::GM_FPS_Decider* probe_ = nullptr;
};

struct BucketCase {
    int framesPerSecond;
    std::string event;
    std::vector<std::string> codes;  // ad-order list 0
    bool houseAdsOff;
};

void PrintTo(const BucketCase& c, std::ostream* out) { *out << c.framesPerSecond << " fps"; }

class BucketTest : public ProbeTest, public testing::WithParamInterface<BucketCase> {};

TEST_P(BucketTest, AFirstMeasurementIsStoredReportedAndDecided) {
    const BucketCase& c = GetParam();
    StartAt(c.framesPerSecond);
    SetList(0, c.codes);
    SetList(1, {"6", "16", "22", "26", "30"});
    StartProbe();
    Measure();
    EXPECT_TRUE(log_.Contains("QZ >> Average FPS_val :" + std::to_string(c.framesPerSecond)));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GM_FPS_D"), c.framesPerSecond);
    EXPECT_TRUE(log_.Contains("QZ >> " + c.event));
    EXPECT_EQ(EventsSent(), std::vector<std::string>{c.event});
    EXPECT_EQ(HQX_AdIDs::Ads_Purchase.get(), c.houseAdsOff);
}

const std::vector<std::string> kDefaultCodes{"all", "all", "all", "fs", "no"};

// Against 6, 16, 22, 26 and 30, a rate of 16 already counts as SM while 30 is still HH, so 31 is
// needed for VHH. Code n of list 0 belongs to bucket n: 25 fps is bucket 2, and "ads" in third
// place switches house ads off. The 5 fps row has "ads" throughout and still decides nothing,
// being under the first threshold.
INSTANTIATE_TEST_SUITE_P(
    Buckets, BucketTest,
    testing::Values(BucketCase{5, "APPQUIT_Quit", {"ads", "ads", "ads", "ads", "ads"}, false},
                    BucketCase{10, "APPQUIT_VSM", kDefaultCodes, false},
                    BucketCase{16, "APPQUIT_SM", kDefaultCodes, false},
                    BucketCase{25, "APPQUIT_MM", kDefaultCodes, false},
                    BucketCase{30, "APPQUIT_HH", kDefaultCodes, false},
                    BucketCase{31, "APPQUIT_VHH", kDefaultCodes, false},
                    BucketCase{25, "APPQUIT_MM", {"all", "all", "ads", "fs", "no"}, true},
                    BucketCase{31, "APPQUIT_VHH", {"all", "all", "all"}, true}),  // the code it lacks counts as "ads"
    [](const auto& info) {
        // The index keeps names unique where a rate appears twice: "3_25fps" and "6_25fps".
        return std::to_string(info.index) + "_" + std::to_string(info.param.framesPerSecond) + "fps";
    });

TEST(BucketChainTest, MissingThresholdsCountAsEighteen) {
    testing_support::TestApp app;
    SetList(1, {"6", "sixteen"});  // T1 is not a number, T2 to T4 are missing
    EXPECT_EQ(game::MainAdsManagerController::get_FPSValue(0), 6);
    EXPECT_EQ(game::MainAdsManagerController::get_FPSValue(1), 18);
    EXPECT_EQ(game::MainAdsManagerController::get_FPSValue(4), 18);
    // With T1 to T4 all at 18 the middle buckets collapse: 19 jumps from SM straight to bucket 4.
    EXPECT_EQ(game::GM_FPS_Decider::BucketOf(17).event, "APPQUIT_VSM");
    EXPECT_EQ(game::GM_FPS_Decider::BucketOf(18).event, "APPQUIT_SM");
    EXPECT_EQ(game::GM_FPS_Decider::BucketOf(19).number, 4);
}

TEST_F(ProbeTest, BeforeAnyDocumentEveryDeviceAtEighteenOrMoreLosesHouseAds) {
    for (const auto& [fps, off] : std::vector<std::pair<int, bool>>{{17, false}, {18, true}, {60, true}}) {
        SCOPED_TRACE(fps);
        StartAt(fps);
        // The loop shares one data directory, so the value stored at 17 fps would otherwise decide
        // for 18 and 60 as well.
        engine::PlayerPrefs::DeleteAll();
        StartProbe();
        Measure();
        EXPECT_EQ(HQX_AdIDs::Ads_Purchase.get(), off);
        EXPECT_GT(log_.CountStartingWith("ex-"), 0) << "missing thresholds are logged";
    }
}

TEST_F(ProbeTest, LaterStartsDecideWithTheFirstMeasurement) {
    StartAt(60);
    engine::PlayerPrefs::SetInt("GM_FPS_D", 25);
    SetList(0, {"all", "all", "ads", "fs", "no"});  // bucket 2 (25) switches house ads off; 60 would not
    SetList(1, {"6", "16", "22", "26", "30"});
    StartProbe();
    Measure();
    EXPECT_TRUE(HQX_AdIDs::Ads_Purchase);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GM_FPS_D"), 25);
    EXPECT_TRUE(EventsSent().empty()) << "the bucket is reported once per device";
}

// The stored 25 would pick an "ads" code, but the fresh 5 is under the first threshold of 6 and
// stops the decision.
TEST_F(ProbeTest, ASlowLaterStartMakesNoDecision) {
    StartAt(5);
    engine::PlayerPrefs::SetInt("GM_FPS_D", 25);
    SetList(0, {"ads", "ads", "ads", "ads", "ads"});
    SetList(1, {"6", "16", "22", "26", "30"});
    StartProbe();
    Measure();
    EXPECT_TRUE(log_.Contains("QZ >> Average FPS_val :5"));
    EXPECT_FALSE(HQX_AdIDs::Ads_Purchase);
}

TEST_F(ProbeTest, WithoutTheControllerOrAnalyticsTheMeasurementIsOnlyStored) {
    StartAt(25);
    HQX_AdIDs::Check_Firebase = false;
    SetList(0, {"ads", "ads", "ads", "ads", "ads"});
    SetList(1, {"6", "16", "22", "26", "30"});
    StartProbe(/*withController=*/false);
    Measure();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GM_FPS_D"), 25);
    EXPECT_FALSE(HQX_AdIDs::Ads_Purchase);
    EXPECT_TRUE(EventsSent().empty());
    EXPECT_FALSE(log_.Contains("QZ >> APPQUIT_MM"));
}

// The probe waits in scaled time, and the frozen stretch does not distort the average that
// follows.
TEST_F(ProbeTest, StoppedGameTimeHoldsTheMeasurement) {
    StartAt(30);
    DefaultTable();
    StartProbe();
    engine::Time::SetTimeScale(0.0f);
    app().RunFor(10.0);
    EXPECT_EQ(log_.CountStartingWith("QZ >> Average FPS_val"), 0);
    engine::Time::SetTimeScale(1.0f);
    Measure();
    EXPECT_TRUE(log_.Contains("QZ >> Average FPS_val :30"));
}

TEST_F(ProbeTest, CheckingAgainAppliesTheStoredMeasurement) {
    StartAt(60);
    SetList(0, {"all", "ads", "all", "all", "all"});
    SetList(1, {"6", "16", "22", "26", "30"});
    StartProbe();
    app().RunFrames(1);
    engine::PlayerPrefs::SetInt("GM_FPS_D", 20);
    // 20 lies between 16 and 22, so bucket 1 and its "ads" apply; a measured 60 would have met
    // "all".
    probe_->FPS_checking();
    EXPECT_TRUE(HQX_AdIDs::Ads_Purchase);
}

}  // namespace
