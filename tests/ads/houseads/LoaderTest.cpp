/*
 * Runs HQX_AdIcon_Loader against the loopback server and follows its two chains, one caching the
 * icons of Iconlist and one the full-screen pictures of FullInst_list. Tests fill these lists
 * before StartLoader; the loader answers through the `firstload` and `iterate` flags in HQX_AdIDs
 * and through the files it leaves. The chains share one loader object: when the icon chain
 * completes, the loader goes and takes the full-screen chain with it, while a completed
 * full-screen chain leaves it in place.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "HouseAdsFixture.h"
#include "ads/HQX_AdIDs.h"
#include "ads/HQX_AdIcon_Loader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace {

using game::HQX_AdIDs;

// A missing file reads as empty text, so a comparison fails normally instead of throwing.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class LoaderTest : public houseads_test::HouseAdsTest {
protected:
    void SetUp() override {
        StartApp();
        HQX_AdIDs::checkAdIcon = true;
        // The keys are part of the cache file names, so the tests pass the same two strings to
        // CacheFile.
        HQX_AdIDs::icon_linkKey = "#icon";
        HQX_AdIDs::fullinters_linkKey = "%fulladd";
    }
    // The first frame already runs here, so lists and files must be ready before the call. The
    // pointer is good just as long as the loader lives, which ends with a completed icon chain.
    game::HQX_AdIcon_Loader* StartLoader() {
        auto* loader = engine::GameObject::Create("Loader")->AddComponent<game::HQX_AdIcon_Loader>();
        app().Step(1.0 / 60.0);
        return loader;
    }
    static bool LoaderGone() { return engine::FindObjectOfType<game::HQX_AdIcon_Loader>() == nullptr; }
};

TEST_F(LoaderTest, CachesEveryIconThenRemovesItself) {
    // The red values 10 and 20 show that each file holds its own picture.
    HQX_AdIDs::Iconlist = {ServePicture("com.studio.one", 10), ServePicture("com.studio.two", 20)};
    StartLoader();
    ASSERT_TRUE(StepUntil(LoaderGone));
    EXPECT_TRUE(HQX_AdIDs::icon_firstload);
    EXPECT_TRUE(HQX_AdIDs::icon_iterate);
    EXPECT_EQ(FileText(CacheFile("com.studio.one", "#icon")), houseads_test::PictureBytes(10));
    EXPECT_EQ(FileText(CacheFile("com.studio.two", "#icon")), houseads_test::PictureBytes(20));
}

TEST_F(LoaderTest, TheFullScreenChainEndsAndLeavesTheLoader) {
    HQX_AdIDs::FullInst_list = {ServePicture("com.studio.one")};
    auto* loader = StartLoader();
    ASSERT_TRUE(StepUntil([] { return HQX_AdIDs::fullinters_iterate.get(); }));
    EXPECT_TRUE(HQX_AdIDs::fullinters_firstload);
    EXPECT_TRUE(std::filesystem::exists(CacheFile("com.studio.one", "%fulladd")));
    // A few more frames, so that a loader about to remove itself would be gone by the check.
    app().RunFrames(5);
    EXPECT_EQ(engine::FindObjectOfType<game::HQX_AdIcon_Loader>(), loader);
    EXPECT_EQ(loader->iteratefullinters, 1);
}

TEST_F(LoaderTest, CachedPicturesAreNotFetchedAgain) {
    const std::string link = ServePicture("com.studio.one");
    // The cached picture has red 99 and the served one 200, so the file's content also tells
    // whether it was replaced.
    std::ofstream(CacheFile("com.studio.one", "#icon"), std::ios::binary) << houseads_test::PictureBytes(99);
    HQX_AdIDs::Iconlist = {link};
    StartLoader();
    ASSERT_TRUE(StepUntil(LoaderGone));
    EXPECT_EQ(PictureRequests("com.studio.one"), 0);
    EXPECT_EQ(FileText(CacheFile("com.studio.one", "#icon")), houseads_test::PictureBytes(99));
}

TEST_F(LoaderTest, ACachedPictureThatNoLongerDecodesIsFetchedAgain) {
    const std::string link = ServePicture("com.studio.one", 30);
    // 20 bytes keep the PNG signature and the start of the header but no pixels: the file exists
    // and looks like a PNG, yet cannot be decoded.
    const std::string cut = houseads_test::PictureBytes(99).substr(0, 20);
    std::ofstream(CacheFile("com.studio.one", "#icon"), std::ios::binary) << cut;
    HQX_AdIDs::Iconlist = {link};
    StartLoader();
    ASSERT_TRUE(StepUntil(LoaderGone));
    EXPECT_EQ(PictureRequests("com.studio.one"), 1);
    EXPECT_EQ(FileText(CacheFile("com.studio.one", "#icon")), houseads_test::PictureBytes(30));
    EXPECT_TRUE(HQX_AdIDs::icon_firstload);
}

TEST_F(LoaderTest, AFailedPictureEndsTheChainForTheRun) {
    for (const bool servedButNotAPicture : {false, true}) {
        SCOPED_TRACE(servedButNotAPicture ? "not a picture" : "missing");
        // Starts a new application for the second pass. The log, the server and the cache folder
        // carry over, which is why the notices are counted from `before`.
        SetUp();
        const std::string broken = LinkFor("com.studio.broken");
        if (servedButNotAPicture) server_.Serve("/pictures/com.studio.broken", "<html>portal</html>");
        HQX_AdIDs::Iconlist = {ServePicture("com.studio.one"), broken, ServePicture("com.studio.three")};
        const int before = log_.Count("Icon not find.");
        auto* loader = StartLoader();
        ASSERT_TRUE(StepUntil([&] { return log_.Count("Icon not find.") > before; }));
        app().RunFrames(30);
        EXPECT_TRUE(HQX_AdIDs::icon_firstload) << "the pictures cached so far stay usable";
        EXPECT_FALSE(HQX_AdIDs::icon_iterate);
        // The position stays at 1, the broken second entry: the first was cached and the third is
        // not reached, as its request count of 0 confirms.
        EXPECT_EQ(loader->iterateicon, 1);
        EXPECT_FALSE(std::filesystem::exists(CacheFile("com.studio.broken", "#icon")));
        EXPECT_EQ(PictureRequests("com.studio.three"), 0);
    }
}

TEST_F(LoaderTest, DoesNothingWhileHouseAdsAreOff) {
    HQX_AdIDs::checkAdIcon = false;
    HQX_AdIDs::Iconlist = {ServePicture("com.studio.one")};
    HQX_AdIDs::FullInst_list = {ServePicture("com.studio.two")};
    StartLoader();
    RunSeconds(1.0);
    // Counts cannot be negative, so a sum of 0 means that neither picture was requested.
    EXPECT_EQ(PictureRequests("com.studio.one") + PictureRequests("com.studio.two"), 0);
    EXPECT_FALSE(HQX_AdIDs::icon_firstload);
}

TEST_F(LoaderTest, TheEndOfTheIconChainStopsTheFullScreenChain) {
    // With its one icon already cached, the icon chain needs no request and ends before the
    // full-screen picture can arrive.
    std::ofstream(CacheFile("com.studio.one", "#icon"), std::ios::binary) << houseads_test::PictureBytes();
    HQX_AdIDs::Iconlist = {LinkFor("com.studio.one")};
    HQX_AdIDs::FullInst_list = {ServePicture("com.studio.two")};
    StartLoader();
    ASSERT_TRUE(StepUntil(LoaderGone));
    // Time in which a full-screen chain that was still running could finish and set its flag.
    RunSeconds(1.0);
    EXPECT_TRUE(HQX_AdIDs::icon_iterate);
    EXPECT_FALSE(HQX_AdIDs::fullinters_iterate);
    EXPECT_FALSE(std::filesystem::exists(CacheFile("com.studio.two", "%fulladd")));
}

}  // namespace
