/*
 * Takes the house-ad reader through its three stages, the shipped copy, the account document and
 * the game document, and checks the static HQX_AdIDs state it leaves. A test starts the
 * application, writes the shipped copy with the remote addresses, serves the remote documents and
 * then calls ReadDocuments. Each stage supplies the next with what it needs, so a failure ends the
 * chain. The log lines show how far the reading came, and the server's request counts prove that a
 * later stage was not reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HouseAdsFixture.h"
#include "ads/HQX_AdIDs.h"
#include "ads/HQX_AdIcon_Loader.h"
#include "ads/HQX_ReaderXMLController.h"
#include "ads/StringCipher.h"
#include "engine/core/Objects.h"

namespace {

using game::HQX_AdIDs;
using houseads_test::Attributes;
using houseads_test::Document;

// Both helpers return copies, so the expectations compare plain vectors.
std::vector<std::string> Icons() { return HQX_AdIDs::Iconlist; }
std::vector<std::string> FullScreens() { return HQX_AdIDs::FullInst_list; }

class ReaderTest : public houseads_test::HouseAdsTest {
protected:
    // The shipped copy names the two remote documents of the server.
    void ShipPointingAtServer(Attributes more = {}) {
        more.emplace("AO_UR", server_.Url("/account.xml"));
        more.emplace("GO_UR", server_.Url("/game.xml"));
        ShipDocument(Document({more}));
    }
    // Flattens the ad-order table into pairs such as {"1:0", "5"}, list and entry number first.
    // The stored order is kept, so a comparison checks that too.
    std::vector<std::pair<std::string, std::string>> Table() {
        std::vector<std::pair<std::string, std::string>> items;
        for (const auto& item : HQX_AdIDs::adorderhandler->instance.ad_list)
            items.emplace_back(std::to_string(item.AdOrder) + ":" + std::to_string(item.AdNumber), item.AdOrderName);
        return items;
    }
};

TEST_F(ReaderTest, ReadsTheThreeStagesOnlineAndStartsTheLoader) {
    SKIP_WHEN_OFFLINE();
    StartApp();
    const std::string one = server_.Url("/icons/com.studio.one.png");
    const std::string two = server_.Url("/icons/com.studio.two.png");
    ShipPointingAtServer({{"CheckAdIcon", "true"}, {"PakgeA", one}});
    ServeDocument("/account.xml", Document({{{"PakgeA", one}, {"CheckAdIcon", "t"}}}));
    ServeDocument("/game.xml",
                  Document({{{"PakgeA", one}, {"PakgeB", two}, {"FULAdA", one}, {"CheckAdIcon", "True"}}}));

    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_TRUE(HQX_AdIDs::is_ParsingDone);
    EXPECT_TRUE(HQX_AdIDs::checkAdIcon);
    // `one` stands in the account and the game document but appears once, because a game document
    // that switches house ads on rebuilds the lists instead of adding to them.
    EXPECT_EQ(Icons(), (std::vector{one, two}));
    EXPECT_EQ(FullScreens(), (std::vector{one}));
    EXPECT_EQ(HQX_AdIDs::icon_linkKey.get(), "#icon");
    EXPECT_EQ(HQX_AdIDs::fullinters_linkKey.get(), "%fulladd");
    std::vector<std::string> stages;
    // Keeps just the stage markers and the loader's line. Comparing the whole vector then proves
    // their order as well: the loader starts after the last stage.
    for (const auto& line : log_.lines())
        if (line.starts_with("QZ >> ") || line == "adiconloader") stages.push_back(line);
    EXPECT_EQ(stages, (std::vector<std::string>{"QZ >> localcomplete", "QZ >> Accountcomplete", "QZ >> globalcomplete",
                                                "adiconloader"}));
    EXPECT_NE(engine::FindObjectOfType<game::HQX_AdIcon_Loader>(), nullptr);
}

// The device setting makes the application offline, so this runs with or without a network. The
// shipped copy has good addresses, which leaves the offline state as the reason that no request is
// made. The first stage's marker is missing too, so the reader stops before logging it.
TEST_F(ReaderTest, OfflineEndsAfterTheShippedCopyWithoutHouseAds) {
    StartApp(nlohmann::json::object(), {{"device", {{"offline", true}}}});
    ShipPointingAtServer();
    ServeDocument("/account.xml", Document({{{"CheckAdIcon", "t"}}}));
    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_FALSE(HQX_AdIDs::is_ParsingDone);
    EXPECT_EQ(server_.Requests("/account.xml"), 0);
    EXPECT_FALSE(log_.Contains("QZ >> localcomplete"));
    EXPECT_EQ(engine::FindObjectOfType<game::HQX_AdIcon_Loader>(), nullptr);
}

TEST_F(ReaderTest, AnEmptyAddressStopsTheChain) {
    SKIP_WHEN_OFFLINE();
    StartApp();
    // AO_UR is left out while GO_UR is good: the game document is not tried on its own when the
    // account stage has no address.
    ShipDocument(Document({{{"GO_UR", server_.Url("/game.xml")}}}));
    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_TRUE(log_.Contains("QZ >> xml path is null"));
    EXPECT_FALSE(HQX_AdIDs::is_ParsingDone);
    EXPECT_EQ(server_.Requests("/game.xml"), 0);
}

TEST_F(ReaderTest, AMissingRemoteDocumentRemovesTheReader) {
    SKIP_WHEN_OFFLINE();
    StartApp();
    ShipPointingAtServer();
    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_TRUE(log_.Contains("QZ >> filenotfound"));
    EXPECT_FALSE(HQX_AdIDs::is_ParsingDone);
    // The reader removes itself after the failure, so code that goes through `instance` must
    // expect null here.
    EXPECT_EQ(game::HQX_ReaderXMLController::instance->get(), nullptr);
}

TEST_F(ReaderTest, DocumentsThatDoNotReadEndTheReading) {
    SKIP_WHEN_OFFLINE();
    // An empty `shipped` means that the shipped copy is good and the fault lies in the account
    // document.
    struct Case {
        const char* name;
        std::string shipped;  // enciphered already
        std::string account;
    };
    // The two texts fail at different steps. `wrongPhrase` holds a proper document that the
    // reader's own phrase cannot decipher; `notXml` deciphers well and then fails to parse.
    const std::string wrongPhrase = game::StringCipher::Encrypt(Document({{}}), "AnotherPhrase99");
    const std::string notXml = houseads_test::Encipher("not xml at all");
    for (const Case& c : {Case{"shipped copy under another pass phrase", wrongPhrase, ""},
                          Case{"shipped copy that is no document", notXml, ""},
                          Case{"account document under another pass phrase", "", wrongPhrase},
                          Case{"account document in the clear", "", Document({{{"CheckAdIcon", "t"}}})}}) {
        SCOPED_TRACE(c.name);
        StartApp();
        HQX_AdIDs::is_ParsingDone = true;  // the reader must clear it
        // The faulty copies are enciphered already, or wrongly on purpose, so they are written as
        // they are and do not pass through ShipDocument.
        if (c.shipped.empty())
            ShipPointingAtServer();
        else
            content_.Write("streaming/Data.xml", c.shipped);
        server_.Serve("/account.xml", c.account);
        const int errorsBefore = log_.CountStartingWith("ex-");
        ASSERT_NO_FATAL_FAILURE(ReadDocuments());
        // Exactly one more error line: the reader reports the fault once and goes no further. The
        // count is taken relative to the start of the case because log_ serves the whole loop.
        EXPECT_EQ(log_.CountStartingWith("ex-"), errorsBefore + 1);
        EXPECT_FALSE(HQX_AdIDs::is_ParsingDone);
        EXPECT_EQ(server_.Requests("/game.xml"), 0);
        // Ends the application within the case, so that the next one starts without this one's
        // objects.
        app_.reset();
    }
}

// Needs no server, because without a shipped copy there is no address to ask.
TEST_F(ReaderTest, AMissingShippedCopyIsLogged) {
    StartApp();
    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_EQ(log_.CountStartingWith("ex-cannot read "), 1);
    EXPECT_FALSE(HQX_AdIDs::is_ParsingDone);
}

// One row gives the CheckAdIcon value of each document and the state expected after all three
// stages. nullptr leaves the attribute out, which differs from a value the reader does not
// recognise.
struct CheckAdIconCase {
    const char* name;
    const char* shipped;  // nullptr: attribute absent
    const char* account;
    const char* game;
    bool checkAdIcon;
    int icons;
    int fullScreens;
};

void PrintTo(const CheckAdIconCase& c, std::ostream* out) { *out << c.name; }

class CheckAdIconTest : public ReaderTest, public testing::WithParamInterface<CheckAdIconCase> {};

TEST_P(CheckAdIconTest, SwitchesHouseAdsPerStage) {
    SKIP_WHEN_OFFLINE();
    StartApp();
    const CheckAdIconCase& c = GetParam();
    const std::string one = server_.Url("/i/com.studio.one.png");
    const std::string two = server_.Url("/i/com.studio.two.png");
    // The documents differ in their number of icons so that the final count tells which one built
    // the list: one icon points to the account document, two to the game document. Entries of the
    // shipped copy alone give none.
    Attributes shipped{{"PakgeA", one}};
    Attributes account{{"PakgeA", one}, {"FULAdA", one}};
    Attributes game{{"PakgeA", one}, {"PakgeB", two}, {"FULAdA", one}};
    if (c.shipped) shipped.emplace("CheckAdIcon", c.shipped);
    if (c.account) account.emplace("CheckAdIcon", c.account);
    if (c.game) game.emplace("CheckAdIcon", c.game);
    ShipPointingAtServer(shipped);
    ServeDocument("/account.xml", Document({account}));
    ServeDocument("/game.xml", Document({game}));

    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    // Holds for every row: the reading counts as done whether house ads end up on or off, so
    // is_ParsingDone must not be taken for the switch.
    EXPECT_TRUE(HQX_AdIDs::is_ParsingDone);
    EXPECT_EQ(HQX_AdIDs::checkAdIcon.get(), c.checkAdIcon);
    EXPECT_EQ(Icons().size(), static_cast<std::size_t>(c.icons));
    EXPECT_EQ(FullScreens().size(), static_cast<std::size_t>(c.fullScreens));
}

// In the account document "t" or "T" switches on and fills the lists, while "n" and "x" do
// nothing. In the game document a "t" rebuilds the lists from its own entries, and an "n" without
// a "t" switches off and empties the icons but leaves the full-screen list. "nt" shows that the
// "t" is looked for anywhere in the value and wins over the "n". "yes" has neither letter, so the
// account's single icon stays.
INSTANTIATE_TEST_SUITE_P(
    Stages, CheckAdIconTest,
    testing::Values(CheckAdIconCase{"ShippedCopyCannotSwitchOn", "true", nullptr, nullptr, false, 0, 0},
                    CheckAdIconCase{"AccountOnGameSilent", nullptr, "t", nullptr, true, 1, 1},
                    CheckAdIconCase{"AccountUpperCaseOn", nullptr, "T", "x", true, 1, 1},
                    CheckAdIconCase{"AccountOtherValueChangesNothing", nullptr, "x", nullptr, false, 0, 0},
                    CheckAdIconCase{"AccountNoIsNoSwitch", nullptr, "n", nullptr, false, 0, 0},
                    CheckAdIconCase{"GameOnRebuildsFromGameEntries", nullptr, "x", "t", true, 2, 1},
                    CheckAdIconCase{"GameNoEmptiesIconsKeepsFullScreen", nullptr, "t", "n", false, 0, 1},
                    CheckAdIconCase{"GameUpperNo", nullptr, "t", "NO", false, 0, 1},
                    CheckAdIconCase{"GameTBeatsN", nullptr, "t", "nt", true, 2, 1},
                    CheckAdIconCase{"GameOtherValueKeepsAccountLists", nullptr, "t", "yes", true, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The package id is the text between the link's last slash and its last dot, so
// "/i/com.studio.promoted.png" gives "com.studio.promoted". PakgeA drops out as installed, PakgeB
// has no slash and PakgeD no dot after its last slash. PakgeC does yield an id, but one with
// backslashes, which is refused and logged. The id ends up in cache file names, hence the strict
// check.
TEST_F(ReaderTest, FiltersInstalledAppsAndLinksThatNameNoPlainPackage) {
    SKIP_WHEN_OFFLINE();
    StartApp({{"installedPackages", {"com.studio.installed"}}});
    const std::string promoted = server_.Url("/i/com.studio.promoted.png");
    ShipPointingAtServer();
    ServeDocument("/account.xml", Document({{}}));
    ServeDocument("/game.xml", Document({{{"PakgeA", server_.Url("/i/com.studio.installed.png")},
                                          {"PakgeB", "no-slash.png"},
                                          {"PakgeC", server_.Url("/i/..\\..\\escape.png")},
                                          {"PakgeD", server_.Url("/i/nodot")},
                                          {"PakgeE", promoted},
                                          {"CheckAdIcon", "t"}}}));
    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_EQ(Icons(), (std::vector{promoted}));
    EXPECT_EQ(log_.CountStartingWith("house ads: refused package id \"..\\..\\escape\""), 1);
}

// The installed check covers the full-screen list as well, whatever the picture's extension. The
// switch stays on with nothing to promote, so users of the lists must test for empty separately.
TEST_F(ReaderTest, EveryPromotedAppInstalledLeavesTheListsEmpty) {
    SKIP_WHEN_OFFLINE();
    StartApp({{"installedPackages", {"com.studio.one", "com.studio.two"}}});
    ShipPointingAtServer();
    ServeDocument("/account.xml", Document({{}}));
    ServeDocument("/game.xml", Document({{{"PakgeA", server_.Url("/i/com.studio.one.png")},
                                          {"FULAdA", server_.Url("/f/com.studio.two.jpg")},
                                          {"CheckAdIcon", "t"}}}));
    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_TRUE(HQX_AdIDs::checkAdIcon);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(FullScreens().empty());
}

TEST_F(ReaderTest, LaterElementsOverwriteEarlierEntriesAndTheAccountCannotMoveAddresses) {
    SKIP_WHEN_OFFLINE();
    StartApp();
    const std::string one = server_.Url("/i/com.studio.one.png");
    const std::string two = server_.Url("/i/com.studio.two.png");
    // The shipped copy and the account document both carry list 0 codes, so leftovers of either
    // would show in the final table.
    ShipPointingAtServer({{"ADPF_AdOrder", "all,ads"}});
    ServeDocument("/account.xml", Document({{{"GO_UR", server_.Url("/elsewhere.xml")}, {"ADPF_AdOrder", "no"}}}));
    // The second element's absent PakgeA overwrites the first's.
    ServeDocument("/game.xml",
                  Document({{{"PakgeA", one}}, {{"PakgeB", two}, {"FPS_AdOrder", "5, 10"}, {"CheckAdIcon", "t"}}}));
    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_EQ(server_.Requests("/game.xml"), 1);
    EXPECT_EQ(server_.Requests("/elsewhere.xml"), 0);
    EXPECT_EQ(Icons(), (std::vector{two}));
    // The game document's elements replaced both lists; absent codes fall back to the defaults.
    const std::vector<std::pair<std::string, std::string>> table{
        {"0:0", "all"}, {"0:1", "all"}, {"0:2", "all"}, {"0:3", "fs"}, {"0:4", "no"}, {"1:0", "5"}, {"1:1", " 10"}};
    // Codes are split at the comma alone: "5, 10" becomes "5" and " 10", the space included.
    EXPECT_EQ(Table(), table);
}

TEST_F(ReaderTest, SettingsCanReplaceTheRemoteAddresses) {
    SKIP_WHEN_OFFLINE();
    StartApp(
        {{"accountDocument", server_.Url("/staging/account.xml")}, {"gameDocument", server_.Url("/staging/game.xml")}});
    // Names under .invalid never resolve, so the reading can finish only if the addresses from the
    // settings are used in place of the shipped ones.
    ShipDocument(Document(
        {{{"AO_UR", "https://houseads.invalid/account.xml"}, {"GO_UR", "https://houseads.invalid/game.xml"}}}));
    ServeDocument("/staging/account.xml", Document({{}}));
    ServeDocument("/staging/game.xml", Document({{}}));
    ASSERT_NO_FATAL_FAILURE(ReadDocuments());
    EXPECT_TRUE(HQX_AdIDs::is_ParsingDone);
    EXPECT_EQ(server_.Requests("/staging/game.xml"), 1);
}

}  // namespace
