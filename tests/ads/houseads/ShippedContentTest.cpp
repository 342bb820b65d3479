#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "HouseAdsFixture.h"
#include "ads/HQX_AdIDs.h"
#include "ads/HQX_AdIcon_Shower.h"
#include "ads/MainAdsManagerController.h"
#include "ads/StringCipher.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Settings.h"
#include "engine/sdk/EventLogWriter.h"
#include "engine/sdk/Firebase.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RawImage.h"
#include "engine/xml/XmlDocument.h"

namespace {

using game::HQX_AdIDs;

// The game as shipped: the repository's content and settings, the remote documents on the loopback
// server in place of the publisher's.
class ShippedContentTest : public houseads_test::HouseAdsTest {
protected:
    void StartShippedGame() {
        engine::AppOptions options;
        options.contentDir = testing_support::RepoContent();
        options.dataDir = data_.path();
        options.settings = engine::LoadSettings(options.contentDir, std::nullopt);
        passPhrase_ = options.settings["houseAds"]["documentPassPhrase"];
        options.settings["houseAds"]["accountDocument"] = server_.Url("/account.xml");
        options.settings["houseAds"]["gameDocument"] = server_.Url("/game.xml");
        options.settings["houseAds"]["randomSeed"] = 3;
        app_ = std::make_unique<engine::Application>(options);
    }
    void ServeShippedStyle(const std::string& path, const std::string& plainText) {
        server_.Serve(path, game::StringCipher::Encrypt(plainText, passPhrase_));
    }
    std::string ShippedDocument() {
        std::ifstream in(testing_support::RepoContent() / "streaming" / "Data.xml", std::ios::binary);
        return game::StringCipher::Decrypt(std::string(std::istreambuf_iterator<char>(in), {}), passPhrase_);
    }

    std::string passPhrase_;
};

TEST_F(ShippedContentTest, TheShippedDocumentDeciphersWithTheShippedPassPhrase) {
    StartShippedGame();
    const std::string plain = ShippedDocument();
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
    std::string entries;
    const char* names[] = {"PakgeA", "PakgeB", "PakgeC"};
    for (int i = 0; i < 3; ++i) {
        const std::string package = "com.studio.promoted" + std::to_string(i);
        entries += std::string(" ") + names[i] + "=\"" + ServePicture(package, static_cast<unsigned char>(60 + 40 * i)) + "\"";
    }
    ServeShippedStyle("/account.xml", "<HouseAds><ADDIDs CheckAdIcon=\"true\"" + entries + "/></HouseAds>");
    ServeShippedStyle("/game.xml", "<HouseAds><ADDIDs CheckAdIcon=\"true\"" + entries + "/></HouseAds>");

    app().scenes().LoadNow("Splash");
    ASSERT_TRUE(StepUntil([] { return HQX_AdIDs::is_ParsingDone && HQX_AdIDs::icon_iterate; }));
    EXPECT_EQ(HQX_AdIDs::Iconlist->size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::filesystem::exists(CacheFile("com.studio.promoted" + std::to_string(i), "#icon")));

    engine::SceneManager::LoadScene("MainMenu");
    app().RunFrames(2);
    auto* widget = engine::FindObjectOfType<game::HQX_AdIcon_Shower>();
    ASSERT_NE(widget, nullptr);
    auto* picture = widget->GetComponent<engine::RawImage>();
    std::set<int> shown;
    for (int i = 0; i < 60; ++i) {
        RunSeconds(0.5);
        if (picture->enabled() && picture->texture.image) shown.insert(picture->texture.image->rgba[0]);
    }
    EXPECT_EQ(shown, (std::set<int>{60, 100, 140}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PictureRequests("com.studio.promoted" + std::to_string(i)), 1);

    // The probe measured over the splash and the menu, and decided: 60 fps is the top bucket ("no").
    // The splash's analytics start-up let it report that bucket.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GM_FPS_D"), 60);
    EXPECT_TRUE(log_.Contains("QZ >> Average FPS_val :60"));
    EXPECT_TRUE(log_.Contains("QZ >> APPQUIT_VHH"));
    auto& firebase = engine::sdk::FirebaseBackend::Of(app());
    firebase.log().writer().Flush();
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
    app().scenes().LoadNow("FullScrenInstertitial", /*additive=*/true);
    app().RunFrames(2);
    // Not read yet: the page closes itself and the menu stays.
    EXPECT_EQ(app().scenes().Find("FullScrenInstertitial"), nullptr);
    EXPECT_NE(app().scenes().Find("MainMenu"), nullptr);
}

}  // namespace
