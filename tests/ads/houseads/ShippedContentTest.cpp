/*
 * Runs the game on the repository's own content and settings and follows house ads from the
 * enciphered document to the pictures on the menu and the pause panel. StartShippedGame comes
 * first in each test, since it creates the application and keeps the pass phrase. Before a test
 * looks at the cache or expects rotation it waits for both is_ParsingDone and icon_iterate, the
 * signs that reader and loader have finished. Pictures are then matched by a hash of their pixels:
 * whatever a widget shows must be among the cached icons.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "HouseAdsFixture.h"
#include "ads/HQX_AdIDs.h"
#include "ads/HQX_AdIcon_Shower.h"
#include "ads/MainAdsManagerController.h"
#include "ads/StringCipher.h"
#include "engine/core/Objects.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Settings.h"
#include "engine/render/Image.h"
#include "engine/sdk/EventLogWriter.h"
#include "engine/sdk/Firebase.h"
#include "engine/ui/RawImage.h"
#include "engine/xml/XmlDocument.h"
#include "level/GameManager.h"
#include "level/LevelRun.h"

namespace {

using game::HQX_AdIDs;

// The game as shipped: the repository's content and settings, the remote documents and pictures from
// the stand-in of the studio's house-ad site.
class ShippedContentTest : public houseads_test::HouseAdsTest {
protected:
    void StartShippedGame() {
        engine::AppOptions options;
        options.contentDir = testing_support::RepoContent();
        // Preferences and cached pictures go to the fixture's own directory, which is also where
        // CachedIcons looks, so the repository's content stays untouched.
        options.dataDir = data_.path();
        options.settings = engine::LoadSettings(options.contentDir, std::nullopt);
        // Kept for ShippedDocument, which has no phrase to decipher with until this has run.
        passPhrase_ = options.settings["houseAds"]["documentPassPhrase"];
        // A fixed seed makes the random choice of icons repeatable, and with it the minimum
        // numbers of different pictures that the tests ask for.
        options.settings["houseAds"]["randomSeed"] = 3;
        app_ = std::make_unique<engine::Application>(options);
    }
    std::string ShippedDocument() {
        std::ifstream in(testing_support::RepoContent() / "streaming" / "Data.xml", std::ios::binary);
        return game::StringCipher::Decrypt(std::string(std::istreambuf_iterator<char>(in), {}), passPhrase_);
    }
    // The picture a widget shows, by its pixels.
    static std::size_t Fingerprint(const engine::Image& image) {
        // Looks at the pixel bytes in place, without a copy. Values of std::hash are comparable
        // within one run of the program, so they must not be stored or written into expectations.
        return std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size()));
    }
    // The pictures of the cache, by their pixels.
    std::set<std::size_t> CachedIcons() const {
        std::set<std::size_t> cached;
        for (const auto& entry : std::filesystem::directory_iterator(data_.path())) {
            // The cache shares its directory with other files; the "#icon" key in the name picks
            // out the icons.
            if (entry.path().filename().string().find("#icon.png") == std::string::npos) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes(std::istreambuf_iterator<char>(in), {});
            // Decodes before hashing, because a widget holds decoded pixels and the file's
            // compressed bytes would not match them.
            cached.insert(Fingerprint(
                engine::Image::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))));
        }
        return cached;
    }

    std::string passPhrase_;
};

TEST_F(ShippedContentTest, TheShippedDocumentDeciphersWithTheShippedPassPhrase) {
    StartShippedGame();
    const std::string plain = ShippedDocument();
    // Checked before parsing, so that a phrase that does not fit the document is reported as such
    // and not as an XML error.
    ASSERT_FALSE(plain.empty()) << "content/streaming/Data.xml does not decipher with houseAds.documentPassPhrase";
    const auto root = engine::xml::ParseDocument(plain);
    ASSERT_EQ(root.children.size(), 1u);
    const auto& switchboard = root.children[0];
    EXPECT_EQ(switchboard.name, "ADDIDs");
    for (const char* attribute : {"AO_UR", "GO_UR", "ADPF_AdOrder", "FPS_AdOrder", "PakgeA", "FULAdA", "CheckAdIcon"})
        EXPECT_NE(switchboard.attribute(attribute), nullptr) << attribute;
    EXPECT_TRUE(switchboard.attribute("GO_UR")->starts_with("https://"));
}

TEST_F(ShippedContentTest, WithTheShippedDocumentTheMainMenuRotatesCachedIcons) {
    SKIP_WHEN_OFFLINE();
    StartShippedGame();
    app().scenes().LoadNow("Splash");
    ASSERT_TRUE(StepUntil([] { return HQX_AdIDs::is_ParsingDone && HQX_AdIDs::icon_iterate; }));
    // The game document has the last word: six promoted games, every icon cached as the site sent it.
    ASSERT_EQ(HQX_AdIDs::Iconlist->size(), 6u);
    EXPECT_TRUE(HQX_AdIDs::checkAdIcon);
    const auto site = testing_support::RepoContent() / "sites";
    // Equal sizes stand for an unchanged copy: a picture encoded anew would hardly keep its byte
    // count.
    EXPECT_EQ(std::filesystem::file_size(CacheFile("com.stuntbike.snowmobile", "#icon")),
              std::filesystem::file_size(site / "houseads.stuntbike.example/v1/icons/snowmobile.png"));
    EXPECT_TRUE(std::filesystem::exists(CacheFile("com.stuntbike.bmxfreestyle", "#icon")));
    const std::set<std::size_t> cached = CachedIcons();
    // Equal pictures would fall together in the set, so six entries also mean six different icons.
    ASSERT_EQ(cached.size(), 6u);

    engine::SceneManager::LoadScene("MainMenu");
    app().RunFrames(2);
    auto* widget = engine::FindObjectOfType<game::HQX_AdIcon_Shower>();
    ASSERT_NE(widget, nullptr);
    auto* picture = widget->GetComponent<engine::RawImage>();
    std::set<std::size_t> shown;
    // Samples 30 seconds in steps of 0.5. A sample without a picture is skipped, and three
    // different icons are enough, since a random rotation need not reach all six in that time.
    for (int i = 0; i < 60; ++i) {
        RunSeconds(0.5);
        if (picture->enabled() && picture->texture.image) shown.insert(Fingerprint(*picture->texture.image));
    }
    EXPECT_GE(shown.size(), 3u) << "the icon does not rotate";
    for (const std::size_t one : shown) EXPECT_TRUE(cached.contains(one)) << "an icon shown that is not of the cache";

    // The probe measured over the splash and the menu, and decided: 60 fps is the top bucket ("no").
    // The splash's analytics start-up let it report that bucket.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GM_FPS_D"), 60);
    EXPECT_TRUE(log_.Contains("QZ >> Average FPS_val :60"));
    EXPECT_TRUE(log_.Contains("QZ >> APPQUIT_VHH"));
    auto& firebase = engine::sdk::FirebaseBackend::Of(app());
    firebase.log().writer().Flush();
    // Adds 1 for each matching line. The total must be 1 although the probe lived through both the
    // splash and the menu.
    int reported = 0;
    for (const auto& line : engine::sdk::ReadEventLog(firebase.log().writer().file()))
        reported += line.value("event", "") == "APPQUIT_VHH";
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(HQX_AdIDs::Ads_Purchase);
    EXPECT_NE(game::MainAdsManagerController::instance->get(), nullptr);
}

TEST_F(ShippedContentTest, TheFullScreenPageSceneLoadsOnTop) {
    StartShippedGame();
    app().scenes().LoadNow("MainMenu");
    // Loading on top keeps MainMenu in place, so a page that took down more than its own scene
    // would be noticed below.
    app().scenes().LoadNow("FullScrenInstertitial", /*additive=*/true);
    app().RunFrames(2);
    // Not read yet: the page closes itself and the menu stays.
    EXPECT_EQ(app().scenes().Find("FullScrenInstertitial"), nullptr);
    EXPECT_NE(app().scenes().Find("MainMenu"), nullptr);
}

TEST_F(ShippedContentTest, ARunStartedOnALevelShowsRotatingIconsOnThePausePanel) {
    SKIP_WHEN_OFFLINE();
    StartShippedGame();
    // No splash comes first: a run started straight on a level has to bring about the reading and
    // the loading itself.
    game::StartLevelRun(app(), 1, std::nullopt);
    app().RunFrames(2);
    ASSERT_TRUE(StepUntil([] { return HQX_AdIDs::is_ParsingDone && HQX_AdIDs::icon_iterate; }));
    const std::set<std::size_t> cached = CachedIcons();

    engine::FindObjectOfType<game::GameManager>()->Buttonsargs("Pause");
    app().RunFrames(2);
    std::set<std::size_t> shown;
    for (int i = 0; i < 40; ++i) {
        RunSeconds(0.5);
        for (const auto& path : engine::FindObjectOfType<game::GameManager>()->patchIcons) {
            // The manager holds several icon places, and those on hidden panels are passed over.
            // 40 steps of 0.5 make 20 seconds, hence the lower demand of two different icons.
            if (!path->activeInHierarchy()) continue;
            const auto* picture = path->GetComponent<engine::RawImage>();
            if (picture->enabled() && picture->texture.image) shown.insert(Fingerprint(*picture->texture.image));
        }
    }
    EXPECT_GE(shown.size(), 2u) << "the paused game's icon does not rotate";
    for (const std::size_t one : shown) EXPECT_TRUE(cached.contains(one));
}

TEST_F(ShippedContentTest, ScenesAfterTheSplashReadTheDocumentsNoSecondTime) {
    SKIP_WHEN_OFFLINE();
    StartShippedGame();
    app().scenes().LoadNow("Splash");
    app().RunFrames(1);
    engine::SceneManager::LoadScene("MainMenu");
    app().RunFrames(2);
    game::StartLevelRun(app(), 1, std::nullopt);
    ASSERT_TRUE(StepUntil([] { return HQX_AdIDs::is_ParsingDone && HQX_AdIDs::icon_iterate; }));
    // Gives a second reading or measurement time to show up in the log. Without the wait, a count
    // of 1 could merely mean that the check came too early.
    RunSeconds(11);
    EXPECT_EQ(log_.Count("QZ >> localcomplete"), 1);
    EXPECT_EQ(log_.CountStartingWith("QZ >> Average FPS_val"), 1);
    EXPECT_EQ(engine::FindObjectsOfType<game::MainAdsManagerController>().size(), 1u);
}

}  // namespace
