/*
 * Follows the full-screen house ad from show_My_Inster to its closing: the controller accepts or
 * refuses, the page loads as a scene of its own, and then it shows a cached picture, fetches it,
 * or goes away. What decides this lies in the shared HQX_AdIDs values, which SetUp fills before it
 * creates the controller and which tests change for their case. Loading and unloading take frames,
 * so each check of PageLoaded() comes after some have run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HouseAdsFixture.h"
#include "ads/FullScreen_IntersController.h"
#include "ads/HQX_AdIDs.h"
#include "ads/MainAdsManagerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/RawImage.h"

namespace {

using game::HQX_AdIDs;

class FullScreenTest : public houseads_test::HouseAdsTest {
protected:
    void SetUp() override {
        const auto scene = testing_support::RepoContent() / "scenes" / "FullScrenInstertitial.json";
        std::ifstream in(scene, std::ios::binary);
        // The application reads its content from the temporary folder, so the real scene file has
        // to be copied there before the page can load.
        content_.Write("scenes/FullScrenInstertitial.json", {std::istreambuf_iterator<char>(in), {}});
        StartApp();
        HQX_AdIDs::fullinters_linkKey = "%fulladd";
        // Together these values let show_My_Inster succeed: the documents are read and a first
        // picture counts as cached. Tests override them to be refused.
        HQX_AdIDs::is_ParsingDone = true;
        HQX_AdIDs::checkAdIcon = true;
        HQX_AdIDs::fullinters_firstload = true;
        controller_ = engine::GameObject::Create("MainAdsManager")->AddComponent<game::MainAdsManagerController>();
        app().Step(1.0 / 60.0);
    }
    bool PageLoaded() { return app().scenes().Find("FullScrenInstertitial") != nullptr; }
    // Null while there is no page or no image below it, so callers test the result before using
    // it. Inactive children are searched too, as the image may not be showing yet.
    engine::RawImage* Picture() {
        auto* page = engine::FindObjectOfType<game::FullScreen_IntersController>();
        return page ? page->gameObject()->GetComponentInChildren<engine::RawImage>(/*includeInactive=*/true) : nullptr;
    }
    // Opens the page and lets it settle.
    bool Open() {
        // Taken before the frames run, so it says that the request was accepted, not that the page
        // is still there afterwards.
        const bool opened = controller_->show_My_Inster();
        app().RunFrames(2);
        return opened;
    }

    game::MainAdsManagerController* controller_ = nullptr;
};

TEST_F(FullScreenTest, OpensOnlyOnceAPictureIsCachedAfterTheDocuments) {
    struct Case {
        const char* name;
        bool parsed, firstLoaded, allProcessed, opens;
    };
    // The page opens if the documents are read and at least one picture flag is set. The first
    // case has both flags but no documents and is refused; the last opens on `allProcessed` alone.
    for (const Case& c :
         {Case{"documents not read", false, true, true, false}, Case{"nothing cached yet", true, false, false, false},
          Case{"first picture cached", true, true, false, true},
          Case{"every picture processed", true, false, true, true}}) {
        SCOPED_TRACE(c.name);
        HQX_AdIDs::is_ParsingDone = c.parsed;
        HQX_AdIDs::fullinters_firstload = c.firstLoaded;
        HQX_AdIDs::fullinters_iterate = c.allProcessed;
        HQX_AdIDs::FullInst_list = {ServePicture("com.studio.one")};
        EXPECT_EQ(controller_->show_My_Inster(), c.opens);
        app().RunFrames(1);
        EXPECT_EQ(PageLoaded(), c.opens);
        // Clears the page away, or PageLoaded() would still see it in the next case.
        engine::SceneManager::UnloadScene("FullScrenInstertitial");
        app().RunFrames(1);
    }
}

TEST_F(FullScreenTest, ShowsTheCachedPictureAndClosesByItsControl) {
    // The picture is put in the cache but not on the server, so a red value of 77 on the page can
    // come just from this file.
    std::ofstream(CacheFile("com.studio.one", "%fulladd"), std::ios::binary) << houseads_test::PictureBytes(77);
    HQX_AdIDs::FullInst_list = {LinkFor("com.studio.one")};
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PageLoaded());
    ASSERT_NE(Picture(), nullptr);
    EXPECT_TRUE(Picture()->enabled());
    EXPECT_EQ(Picture()->texture.image->rgba[0], 77);
    EXPECT_EQ(engine::FindObjectOfType<game::FullScreen_IntersController>()->temp_addpackage, "com.studio.one");
    EXPECT_TRUE(controller_->show_My_Inster()) << "a second call while it shows";
    app().RunFrames(2);
    // The second call reported success as well, yet it must not have stacked another page on the
    // first.
    EXPECT_EQ(engine::FindObjectsOfType<game::FullScreen_IntersController>().size(), 1u);

    engine::FindObjectOfType<game::FullScreen_IntersController>()->on_CloseButton();
    app().RunFrames(1);
    EXPECT_FALSE(PageLoaded());
}

TEST_F(FullScreenTest, APictureNotCachedYetIsFetched) {
    HQX_AdIDs::FullInst_list = {ServePicture("com.studio.one", 55)};
    ASSERT_TRUE(Open());
    // The reply arrives after an unknown number of frames, hence the wait. Picture() is tested
    // first because the image may not exist yet.
    ASSERT_TRUE(StepUntil([&] { return Picture() && Picture()->enabled(); }));
    EXPECT_EQ(Picture()->texture.image->rgba[0], 55);
    EXPECT_TRUE(std::filesystem::exists(CacheFile("com.studio.one", "%fulladd")));
}

TEST_F(FullScreenTest, APictureThatCannotBeFetchedHidesThePage) {
    // LinkFor only builds the link; with nothing served under it, the fetch fails.
    HQX_AdIDs::FullInst_list = {LinkFor("com.studio.missing")};
    ASSERT_TRUE(Open());
    EXPECT_TRUE(PageLoaded());
    // The failed fetch may come back within the frames that open the page: wait for its notice.
    ASSERT_TRUE(StepUntil([&] { return log_.Contains("icon not find"); }));
    app().RunFrames(1);
    EXPECT_EQ(engine::FindObjectOfType<game::FullScreen_IntersController>(), nullptr) << "the page is still shown";
}

TEST_F(FullScreenTest, ThePageUnloadsItselfWhenHouseAdsAreOff) {
    HQX_AdIDs::FullInst_list = {ServePicture("com.studio.one")};
    HQX_AdIDs::Ads_Purchase = true;
    ASSERT_TRUE(Open()) << "the page decides for itself";
    EXPECT_FALSE(PageLoaded());
    // Leaves time for a late request, so the count of 0 is not just taken too soon.
    RunSeconds(0.5);
    EXPECT_EQ(PictureRequests("com.studio.one"), 0);
}

}  // namespace
