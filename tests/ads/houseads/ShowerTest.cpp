/*
 * Tests the icon widget by itself: SetUp writes the HQX_AdIDs flags that a finished reading and
 * loading would leave, so neither has to run. A test adjusts single flags, fills Iconlist with
 * links whose pictures are cached, served or missing, and then calls MakeWidget. Flags and list
 * come first because activating the widget sets it going. Each picture has its own red value, so
 * ShownRed tells which icon is on show as time is stepped forward.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "HouseAdsFixture.h"
#include "ads/HQX_AdIDs.h"
#include "ads/HQX_AdIcon_Shower.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"

namespace {

using game::HQX_AdIDs;

class ShowerTest : public houseads_test::HouseAdsTest {
protected:
    void SetUp() override {
        StartApp();
        HQX_AdIDs::icon_linkKey = "#icon";
        HQX_AdIDs::is_ParsingDone = true;
        HQX_AdIDs::checkAdIcon = true;
        HQX_AdIDs::icon_firstload = true;
        HQX_AdIDs::icon_iterate = true;
    }
    // A promotion link whose icon is in the cache already, in its own colour.
    std::string Cached(const std::string& package, unsigned char red) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the link is handed out.
        std::ofstream(CacheFile(package, "#icon"), std::ios::binary) << houseads_test::PictureBytes(red);
        return LinkFor(package);
    }
    // The widget as scenes hold it: a raw image, the component, and a child unless told otherwise.
    game::HQX_AdIcon_Shower* MakeWidget(bool withChild = true) {
        widget_ = engine::GameObject::Create("HouseAdIcon");
        // Built while inactive, so that the raw image and the child are in place when activation
        // starts the component.
        widget_->SetActive(false);
        raw_ = widget_->AddComponent<engine::RawImage>();
        auto* shower = widget_->AddComponent<game::HQX_AdIcon_Shower>();
        if (withChild) {
            child_ = engine::GameObject::Create("Badge");
            child_->transform()->SetParent(widget_->transform());
        }
        widget_->SetActive(true);
        return shower;
    }
    // Red value of the picture on show, or -1 when none is.
    int ShownRed() const {
        // -1 lies outside the 0 to 255 of a colour value, so "no picture" cannot be mistaken for
        // black.
        if (!raw_->enabled() || !raw_->texture.image || raw_->texture.image->rgba.empty()) return -1;
        return raw_->texture.image->rgba[0];
    }

    // Steps frame by frame for `seconds` and counts the times the widget came back.
    int Returns(double seconds) {
        int returns = 0;
        bool wasShown = widget_->activeSelf();
        const double end = app().time().realtime + seconds;
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        while (app().time().realtime + 1e-9 < end) {
            app().RunFrames(1);
            const bool shown = widget_->activeSelf();
            // Counts changes from hidden to shown. A widget that is visible from the start and
            // stays so gives 0.
            if (shown && !wasShown) ++returns;
            wasShown = shown;
        }
        return returns;
    }

    engine::GameObject* widget_ = nullptr;
    engine::GameObject* child_ = nullptr;
    engine::RawImage* raw_ = nullptr;
};

struct NotShownCase {
    const char* name;
    bool adsOff, parsed, houseAdsOn, listFilled;
};

void PrintTo(const NotShownCase& c, std::ostream* out) { *out << c.name; }

class NotShownTest : public ShowerTest, public testing::WithParamInterface<NotShownCase> {};

TEST_P(NotShownTest, HidesTheWidget) {
    HQX_AdIDs::Ads_Purchase = GetParam().adsOff;
    HQX_AdIDs::is_ParsingDone = GetParam().parsed;
    HQX_AdIDs::checkAdIcon = GetParam().houseAdsOn;
    if (GetParam().listFilled) HQX_AdIDs::Iconlist = {Cached("com.studio.one", 10)};
    MakeWidget();
    app().RunFrames(2);
    EXPECT_FALSE(widget_->activeSelf());
}

// Each row spoils one condition and leaves the other three good, so the hidden widget can be put
// down to that condition.
INSTANTIATE_TEST_SUITE_P(Widget, NotShownTest,
                         testing::Values(NotShownCase{"HouseAdsSwitchedOffForTheRun", true, true, true, true},
                                         NotShownCase{"DocumentsNotRead", false, false, true, true},
                                         NotShownCase{"HouseAdsOff", false, true, false, true},
                                         NotShownCase{"NothingToPromote", false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShowerTest, ShowsNothingUntilTheFirstIconIsCached) {
    HQX_AdIDs::icon_firstload = false;
    HQX_AdIDs::Iconlist = {Cached("com.studio.one", 10)};
    MakeWidget();
    RunSeconds(5.0);
    // Waiting differs from having nothing to show: the object stays active, ready for the first
    // icon, and just its image is off.
    EXPECT_TRUE(widget_->activeSelf());
    EXPECT_FALSE(raw_->enabled());
}

TEST_F(ShowerTest, RotatesThroughTheCachedIcons) {
    HQX_AdIDs::Iconlist = {Cached("com.studio.one", 10), Cached("com.studio.two", 20), Cached("com.studio.three", 30)};
    MakeWidget();
    std::set<int> shown;
    for (int i = 0; i < 120; ++i) {
        RunSeconds(0.5);
        shown.insert(ShownRed());
    }
    // Comparing the exact set also rules out gaps: one sample without a picture in these 60
    // seconds would add -1.
    EXPECT_EQ(shown, (std::set<int>{10, 20, 30}));
    EXPECT_TRUE(child_->activeSelf());
    EXPECT_EQ(PictureRequests("com.studio.one"), 0) << "cached icons are not fetched";
}

TEST_F(ShowerTest, AWidgetWithoutChildrenShowsAFixedIcon) {
    HQX_AdIDs::icon_iterate = false;  // the loader is still at work: the first entry shows
    HQX_AdIDs::Iconlist = {Cached("com.studio.one", 10), Cached("com.studio.two", 20)};
    auto* shower = MakeWidget(/*withChild=*/false);
    for (int i = 0; i < 10; ++i) {
        RunSeconds(1.0);
        EXPECT_EQ(ShownRed(), 10);
    }
    EXPECT_FALSE(shower->AdiconSwitch);
}

// With a single entry the current and the next icon are the same link, so rotating changes nothing
// visible.
TEST_F(ShowerTest, AOneEntryListKeepsItsIcon) {
    HQX_AdIDs::Iconlist = {Cached("com.studio.one", 10)};
    auto* shower = MakeWidget();
    RunSeconds(12.0);
    EXPECT_EQ(ShownRed(), 10);
    EXPECT_EQ(shower->temp_iconurl, HQX_AdIDs::Iconlist->front());
    EXPECT_EQ(shower->tempChild_iconurl, HQX_AdIDs::Iconlist->front());
    EXPECT_TRUE(child_->activeSelf());
}

TEST_F(ShowerTest, ANextIconThatFailsToArriveStopsTheRotation) {
    // Makes the first entry show first, so the cached icon is up when the missing one is tried as
    // its successor.
    HQX_AdIDs::icon_iterate = false;
    const std::string missing = LinkFor("com.studio.missing");
    HQX_AdIDs::Iconlist = {Cached("com.studio.one", 10), missing};
    auto* shower = MakeWidget();
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("icon not find"); }));
    // Lets attempts already under way come to rest before counting. The 30 seconds after that must
    // then add no request.
    RunSeconds(20.0);
    const int attempts = PictureRequests("com.studio.missing");
    RunSeconds(30.0);
    EXPECT_EQ(PictureRequests("com.studio.missing"), attempts) << "still rotating";
    EXPECT_FALSE(child_->activeSelf());
    EXPECT_TRUE(widget_->activeSelf());
    EXPECT_EQ(ShownRed(), 10);
    EXPECT_FALSE(shower->is_childimage);
}

TEST_F(ShowerTest, AnIconNotCachedYetIsFetchedShownAndCached) {
    HQX_AdIDs::Iconlist = {ServePicture("com.studio.one", 40)};
    MakeWidget();
    ASSERT_TRUE(StepUntil([&] { return ShownRed() == 40; }));
    EXPECT_TRUE(std::filesystem::exists(CacheFile("com.studio.one", "#icon")));
}

// Unlike a failing next icon, which leaves the current one up, a failing first icon leaves nothing
// to show and hides the widget.
TEST_F(ShowerTest, AnIconThatCannotBeFetchedHidesTheWidget) {
    HQX_AdIDs::Iconlist = {LinkFor("com.studio.missing")};
    MakeWidget();
    ASSERT_TRUE(StepUntil([&] { return !widget_->activeSelf(); }));
    EXPECT_TRUE(log_.Contains("icon not find"));
}

TEST_F(ShowerTest, CloseHidesForTenSecondsThenStartsOver) {
    HQX_AdIDs::Iconlist = {Cached("com.studio.one", 10), Cached("com.studio.two", 20)};
    auto* shower = MakeWidget();
    RunSeconds(1.0);
    shower->OnCrossbtn();
    app().RunFrames(1);
    EXPECT_FALSE(widget_->activeSelf());
    // 9.5 seconds stay short of the ten; the further 1.0 reaches 10.5 and takes in the return.
    EXPECT_EQ(Returns(9.5), 0);
    EXPECT_EQ(Returns(1.0), 1);
    EXPECT_NE(ShownRed(), -1);
}

TEST_F(ShowerTest, AClosedWidgetComesBackOnceHoweverOftenItIsClosed) {
    HQX_AdIDs::Iconlist = {Cached("com.studio.one", 10), Cached("com.studio.two", 20)};
    auto* shower = MakeWidget();
    RunSeconds(1.0);
    shower->OnCrossbtn();
    shower->OnCrossbtn();  // twice in a row
    RunSeconds(4.0);
    shower->OnCrossbtn();  // and again while it is hidden
    // 4.0 and 6.5 make 10.5 seconds since the first close, so the widget returns on that close's
    // time. Had the close at 4 seconds started the wait again, the return would come at 14 and
    // this would count 0.
    EXPECT_EQ(Returns(6.5), 1);
    // Closed again the moment it is back: a further return of the earlier closes would show now.
    shower->OnCrossbtn();
    // A leftover return from the close at 4 seconds would fall at 14, about 3.5 seconds into this
    // stretch, and be counted.
    EXPECT_EQ(Returns(9.5), 0);
    EXPECT_EQ(Returns(1.0), 1);
}

}  // namespace
