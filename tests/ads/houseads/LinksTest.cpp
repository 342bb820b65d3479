/*
 * Pins down the rules between a promotion link and a picture on disk: how a link splits into
 * package name and download address, which names are accepted, and what the cache stores. The
 * first two are plain function calls, whereas the CacheFileTest cases need StartApp(), because
 * cache files lie in the application's data folder and the store address comes from its settings.
 * A package name becomes part of a file path and of a link, so a refused name must yield neither.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "HouseAdsFixture.h"
#include "ads/HQX_Links.h"
#include "ads/HQX_PictureCache.h"
#include "ads/HQX_StorePage.h"
#include "support/Pictures.h"

namespace {

using game::Get_link;
using game::Get_package;

// An absent value and an empty one differ: ".png" after the last "/" gives an empty package, while
// "nodot" gives none at all.
struct LinkCase {
    const char* link;
    std::optional<std::string> package;
    std::optional<std::string> address;
};

// gtest calls this to print a failing case. It is found through the type's namespace, so it has to
// stay beside LinkCase.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << '"' << c.link << '"'; }

class LinkTest : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkTest, YieldsPackageAndDownloadAddress) {
    EXPECT_EQ(Get_package(GetParam().link, "."), GetParam().package) << GetParam().link;
    EXPECT_EQ(Get_link(GetParam().link), GetParam().address) << GetParam().link;
}

// The package lies between the last "/" and the last "." after it, so "com.studio.game.v2.png"
// keeps its "v2". The address is what precedes that "/", except for the link with "?dl=1", which
// is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkTest,
    testing::Values(
        LinkCase{"https://cdn.example/icons/com.studio.game.png", "com.studio.game", "https://cdn.example/icons"},
        LinkCase{"https://cdn.example/a/com.studio.game.v2.png", "com.studio.game.v2", "https://cdn.example/a"},
        LinkCase{"https://dl.example/s/abc/com.studio.game.png?dl=1", "com.studio.game",
                 "https://dl.example/s/abc/com.studio.game.png?dl=1"},
        LinkCase{"com.studio.game.png", std::nullopt, std::nullopt},  // no "/"
        LinkCase{"", std::nullopt, std::nullopt},
        LinkCase{"https://cdn.example/icons/", std::nullopt, "https://cdn.example/icons"},
        LinkCase{"https://cdn.example/icons/nodot", std::nullopt, "https://cdn.example/icons"},
        LinkCase{"/game.png", "game", ""}, LinkCase{"https://cdn.example/x/.png", "", "https://cdn.example/x"}));

TEST(PackageNameTest, OnlyPlainPackageNamesPass) {
    for (const char* plain : {"com.studio.game", "a", "A_1.b2.C3", "game_2"})
        EXPECT_TRUE(game::IsPlainPackageName(plain)) << plain;
    // The name with a null byte is built with its length of 3; otherwise the literal would end at
    // the null and become "a", which is accepted. The longest case is one character over the
    // limit, and the check after the loop takes the limit itself.
    for (const std::string& hostile :
         {std::string(""), std::string("../../x"), std::string(".."), std::string("/etc/passwd"),
          std::string("com..game"), std::string(".com.game"), std::string("com.game."), std::string("com/game"),
          std::string("com\\game"), std::string("com game"), std::string("com.g\xc3\xa4me"), std::string("a\0b", 3),
          std::string("com.game%00"), std::string(game::kMaxPackageNameLength + 1, 'a')})
        EXPECT_FALSE(game::IsPlainPackageName(hostile)) << hostile;
    EXPECT_TRUE(game::IsPlainPackageName(std::string(game::kMaxPackageNameLength, 'a')));
}

class CacheFileTest : public houseads_test::HouseAdsTest {};

TEST_F(CacheFileTest, AHostilePackageIdNamesNoFileAndIsLogged) {
    StartApp();
    for (const std::string& hostile : {std::string("../../x"), std::string("/tmp/x"), std::string(4096, 'a')}) {
        EXPECT_EQ(game::HQX_PictureCache::File(hostile, "#icon"), std::nullopt);
        EXPECT_EQ(game::StorePageLink(hostile), std::nullopt);
    }
    // Three names, each refused once by File and once by StorePageLink, make six lines.
    EXPECT_EQ(log_.CountStartingWith("house ads: refused package id"), 6);
    EXPECT_EQ(game::HQX_PictureCache::File("com.studio.game", "#icon"), data_.path() / "com.studio.game#icon.png");
}

TEST_F(CacheFileTest, StoresOnlyPicturesAndExactlyTheBytesReceived) {
    StartApp();
    const auto file = *game::HQX_PictureCache::File("com.studio.game", "%fulladd");
    const std::string notAPicture = "<html>captive portal</html>";
    // A server can answer with a web page instead of a picture, so the bytes are judged by content
    // and nothing is written for them.
    EXPECT_EQ(game::HQX_PictureCache::Store(file, {notAPicture.begin(), notAPicture.end()}), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file));

    const std::string png = houseads_test::PictureBytes();
    const auto picture = game::HQX_PictureCache::Store(file, {png.begin(), png.end()});
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 8);
    std::ifstream in(file, std::ios::binary);
    // A PNG is stored unchanged, not encoded anew.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), png);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data_.path()), {}), 1) << "a temporary file stayed";
}

TEST_F(CacheFileTest, AJpegIsCachedAsThePngOfItsPixels) {
    StartApp();
    const auto file = *game::HQX_PictureCache::File("com.studio.game", "#icon");
    engine::Image gray(4, 2);
    std::fill(gray.rgba.begin(), gray.rgba.end(), std::uint8_t{128});
    // JPEG loses detail, so the pixels may differ slightly from `gray`. The last check therefore
    // compares the cached file with the picture that Store returned.
    const std::vector<std::uint8_t> jpeg = testing_support::JpegBytes(gray);
    const auto picture = game::HQX_PictureCache::Store(file, jpeg);
    ASSERT_NE(picture, nullptr);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> cached{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(engine::Image::Sniff(cached), engine::PictureFormat::Png);
    EXPECT_EQ(game::HQX_PictureCache::Cached(file)->rgba, picture->rgba);
}

TEST_F(CacheFileTest, TheStorePageCarriesThePackageAsItsId) {
    // The package is appended directly, so the configured address has to end where the id begins.
    StartApp({{"storeLink", "https://store.example/app?id="}});
    EXPECT_EQ(game::StorePageLink("com.studio.game"), "https://store.example/app?id=com.studio.game");
}

}  // namespace
