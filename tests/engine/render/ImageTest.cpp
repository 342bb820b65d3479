#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/Image.h"
#include "support/Pictures.h"
#include "support/TestApp.h"

namespace engine::test {
namespace {

Image Gradient(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = image.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 60);
            p[2] = 200;
            p[3] = static_cast<std::uint8_t>(255 - x * y);
        }
    return image;
}

TEST(ImagePng, RoundTripKeepsEveryPixelAndRowOrder) {
    testing_support::TempDir dir;
    const Image original = Gradient(5, 3);
    original.SavePng(dir.path() / "shot.png");
    const Image loaded = Image::Load(dir.path() / "shot.png");
    EXPECT_EQ(loaded.width, 5);
    EXPECT_EQ(loaded.height, 3);
    EXPECT_EQ(loaded.rgba, original.rgba);
    EXPECT_EQ(Image::Decode(original.EncodePng()).rgba, original.rgba);
}

TEST(ImagePng, BrokenOrMissingInputIsAnImageError) {
    testing_support::TempDir dir;
    const std::vector<std::uint8_t> garbage{0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_THROW(Image::Decode(garbage), ImageError);
    // A bitmap header two pixels wide and no rows high: stb reads it, but it holds no picture.
    const std::vector<std::uint8_t> noRows{0x42, 0x4d, 0x46, 0,    0,    0, 0,    0, 0,    0,    0x36, 0,    0,    0,
                                           0x28, 0,    0,    0,    0x02, 0, 0,    0, 0,    0,    0,    0,    0x01, 0,
                                           0x18, 0,    0,    0,    0,    0, 0x10, 0, 0,    0,    0x13, 0x0b, 0,    0,
                                           0x13, 0x0b, 0,    0,    0,    0, 0,    0, 0,    0,    0,    0x09, 0,    0,
                                           0xff, 0xff, 0xff, 0xff, 0,    0, 0,    0, 0xff, 0xff, 0xff, 0xff, 0,    0};
    EXPECT_THROW(Image::Decode(noRows), ImageError);
    // The same header claiming 5000 x 4000 pixels is refused before anything is allocated.
    std::vector<std::uint8_t> huge = noRows;
    huge[18] = 0x88, huge[19] = 0x13, huge[22] = 0xa0, huge[23] = 0x0f;
    EXPECT_THROW(Image::Decode(huge), ImageError);
    EXPECT_THROW(Image::Load(dir.path() / "absent.png"), ImageError);
    EXPECT_THROW(Image().EncodePng(), ImageError);
}

TEST(ImagePng, OnlyPngAndJpegAreRead) {
    const Image jpeg = Image::Decode(testing_support::JpegBytes(Gradient(6, 4)));
    EXPECT_EQ(jpeg.width, 6);
    EXPECT_EQ(jpeg.height, 4);
    EXPECT_EQ(Image::Sniff(testing_support::JpegBytes(Gradient(1, 1))), PictureFormat::Jpeg);
    EXPECT_EQ(Image::Sniff(Gradient(1, 1).EncodePng()), PictureFormat::Png);

    // 54 bytes of a top-down bitmap 16384 pixels wide and -16384 high: the product of the header's
    // numbers is negative, and stb would allocate gigabytes for it.
    std::vector<std::uint8_t> topDown(54, 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) topDown[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    topDown[0] = 'B';
    topDown[1] = 'M';
    put32(2, 54);                                   // file size
    put32(10, 54);                                  // pixels start
    put32(14, 40);                                  // info header size
    put32(18, 16384);                               // width
    put32(22, static_cast<std::uint32_t>(-16384));  // height, negative: rows from the top
    topDown[26] = 1;                                // planes
    topDown[28] = 24;                               // bits per pixel
    // A whole one-pixel GIF, which stb would read.
    const std::vector<std::uint8_t> gif{'G', 'I',  'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xff, 0xff, 0xff, 0,  0,
                                        0,   0x2c, 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 1,    0,    ';'};
    for (const auto& bytes : {topDown, gif}) {
        EXPECT_EQ(Image::Sniff(bytes), PictureFormat::Other);
        EXPECT_THROW(Image::Decode(bytes), ImageError);
    }
}

TEST(ImagePng, FailedSaveLeavesNoFileBehind) {
    testing_support::TempDir dir;
    const auto target = dir.path() / "missing-folder" / "shot.png";
    EXPECT_THROW(Gradient(2, 2).SavePng(target), ImageError);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing-folder"));
}

}  // namespace
}  // namespace engine::test
