// The encoded background pictures decode to complete 450 x 350 8-bit bitmap
// files whose pixels are the ground colour except for a drawing in the left
// half; the process-wide bitmaps are made from them once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "designer/BackgroundBitmaps.h"
#include "designer/BackgroundPictures.h"
#include "designer/RunLength.h"
#include "designer/StringToBitmap.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/UiExceptions.h"

namespace {

// Deleter for BitmapPtr: a bitmap from StringToBitmap is released by calling its Free, not by
// delete.
struct FreeBitmap {
    void operator()(TBitmap* bitmap) const { bitmap->Free(); }
};
using BitmapPtr = std::unique_ptr<TBitmap, FreeBitmap>;

// Builds an unsigned value from size bytes starting at offset, with the lowest byte first. The
// loop starts at the highest byte and shifts each earlier byte in below it. For example, 2E 6E 02
// 00 gives 0x00026E2E = 159278. at() throws when the string is shorter than offset + size.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

// One picture under test: its encoded bytes, the darkness that selects the process-wide bitmap,
// and the ground colour both should show.
struct TPictureCase {
    const char* Name;
    const std::string_view* Encoded;
    TvnBkImageDarkness Darkness;
    TColor Ground;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const TPictureCase& c, std::ostream* os) { *os << c.Name; }

class BackgroundPicture : public ::testing::TestWithParam<TPictureCase> {};

TEST_P(BackgroundPicture, DecodesToA450By350EightBitBitmapFile) {
    const std::string file = RLEDecode(*GetParam().Encoded);
    // 1078 bytes of headers and palette (14 + 40 + 256 × 4), plus 350 rows of 452 bytes each. Each
    // 450-byte row is padded to a multiple of four, giving 1078 + 158200.
    ASSERT_EQ(file.size(), 159278u);
    EXPECT_EQ(file.substr(0, 2), "BM");
    EXPECT_EQ(LittleEndian(file, 2, 4), 159278u);  // file size
    EXPECT_EQ(LittleEndian(file, 10, 4), 1078u);   // pixel data offset
    EXPECT_EQ(LittleEndian(file, 14, 4), 40u);     // info header size
    EXPECT_EQ(LittleEndian(file, 18, 4), 450u);    // width
    EXPECT_EQ(LittleEndian(file, 22, 4), 350u);    // height, positive: bottom-up
    EXPECT_EQ(LittleEndian(file, 28, 2), 8u);      // bits per pixel
    EXPECT_EQ(LittleEndian(file, 30, 4), 0u);      // uncompressed
    // The image size counts the padded rows, 452 bytes each.
    EXPECT_EQ(LittleEndian(file, 34, 4), 452u * 350u);
}

TEST_P(BackgroundPicture, ShowsADrawingInTheLeftHalfOnThePlainGround) {
    BitmapPtr bitmap(StringToBitmap(RLEDecode(*GetParam().Encoded)));
    ASSERT_EQ(bitmap->Width(), 450);
    ASSERT_EQ(bitmap->Height(), 350);
    const QImage& image = bitmap->Image();
    const QRgb ground = ToQColor(GetParam().Ground).rgb();
    for (const QPoint corner : {QPoint(0, 0), QPoint(449, 0), QPoint(0, 349), QPoint(449, 349)})
        EXPECT_EQ(image.pixel(corner), ground) << corner.x() << "," << corner.y();

    // Each non-ground pixel counts toward the left or right half, and may also count toward two
    // left-half regions: the outer quarter below the middle row and the inner quarter above it.
    int drawnLeft = 0, drawnRight = 0, drawnBottomLeftQuarter = 0, drawnTopLeftQuarter = 0, strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (pixel == ground) continue;
            // The largest difference of any one channel from the ground, over all drawn pixels.
            strongest = std::max({strongest, std::abs(qRed(pixel) - qRed(ground)),
                                  std::abs(qGreen(pixel) - qGreen(ground)), std::abs(qBlue(pixel) - qBlue(ground))});
            (x < 225 ? drawnLeft : drawnRight)++;
            if (x < 112 && y >= 175) ++drawnBottomLeftQuarter;
            if (x >= 112 && x < 225 && y < 175) ++drawnTopLeftQuarter;
        }
    // Faint: every drawn pixel stays close to the ground.
    EXPECT_LE(strongest, 24);
    // Column 225 is the first of the right half of 450; nothing may be drawn there.
    EXPECT_EQ(drawnRight, 0);
    // Drawn pixels both low on the far left and high in the inner left quarter show that the
    // drawing spreads over the left half, not just one corner.
    EXPECT_GT(drawnBottomLeftQuarter, 200);
    EXPECT_GT(drawnTopLeftQuarter, 200);
    // Less than a fifth of the picture, 31500 of its 157500 pixels, is drawing.
    EXPECT_LT(drawnLeft, 450 * 350 / 5);
}

TEST_P(BackgroundPicture, TheProcessWideBitmapIsMadeOnceWithTheGroundColour) {
    const TBitmap& bitmap = BackgroundBitmap(GetParam().Darkness);
    // The same address on a second call shows each darkness's bitmap is made once and then reused.
    EXPECT_EQ(&bitmap, &BackgroundBitmap(GetParam().Darkness));
    EXPECT_EQ(BackgroundGroundColor(GetParam().Darkness), GetParam().Ground);
    ASSERT_EQ(bitmap.Width(), 450);
    ASSERT_EQ(bitmap.Height(), 350);
    // The top right corner, in the empty right half, shows the ground colour.
    EXPECT_EQ(bitmap.Image().pixel(449, 0), ToQColor(GetParam().Ground).rgb());
}

INSTANTIATE_TEST_SUITE_P(Pictures, BackgroundPicture,
                         ::testing::Values(TPictureCase{"White", &vnQBBgWhite, bgidWhite, RGB(255, 255, 255)},
                                           TPictureCase{"Light", &vnQBBgLight, bgidLight, RGB(224, 223, 227)},
                                           TPictureCase{"Dark", &vnQBBgDark, bgidDark, RGB(153, 153, 153)}),
                         [](const ::testing::TestParamInfo<TPictureCase>& info) {
                             // Test names come from the case's Name, such as "White".
                             return std::string(info.param.Name);
                         });

TEST(StringToBitmap, RejectsBytesThatAreNoBitmapFile) {
    // Both an empty string and bytes without the "BM" signature are refused.
    EXPECT_THROW(StringToBitmap("not a bitmap"), EInvalidGraphic);
    EXPECT_THROW(StringToBitmap(""), EInvalidGraphic);
    // A bitmap file cut short after its headers.
    EXPECT_THROW(StringToBitmap(RLEDecode(vnQBBgWhite).substr(0, 60)), EInvalidGraphic);
}

}  // namespace
