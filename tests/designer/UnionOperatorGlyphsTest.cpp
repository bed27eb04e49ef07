// Once installed, the shared union-operator icons are 16 x 16 glyphs on a
// transparent ground, a different picture for each operator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "designer/UnionOperatorGlyphs.h"
#include "platform/ui/Bitmap.h"

namespace {

// The six operator names, each a plain operator followed by its ALL variant;
// TheFilledPartFollowsTheOperator builds the ALL names by appending "ALL" to the plain ones.
const std::vector<std::string> IconNames = {"VNQB_UNION",     "VNQB_UNIONALL",  "VNQB_EXCEPT",
                                            "VNQB_EXCEPTALL", "VNQB_INTERSECT", "VNQB_INTERSECTALL"};

// Each test runs with the glyphs installed, so both lookups below can find bitmaps; TearDown then
// clears the factory with nullptr.
class UnionOperatorGlyphs : public ::testing::Test {
protected:
    void SetUp() override { InstallUnionOperatorGlyphs(); }
    // The shared icons belong to the whole process; leave the stand-ins other
    // tests may expect.
    void TearDown() override { SetUnionOperatorBitmapFactory(nullptr); }
};

// Counts the pixels whose alpha is non-zero, scanning row by row; an empty image gives 0.
int OpaquePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) ++count;
    return count;
}

TEST_F(UnionOperatorGlyphs, EachIconIsADrawableGlyphOnATransparentGround) {
    for (const std::string& name : IconNames) {
        SCOPED_TRACE(name);
        // The icon object and its drawable glyph are looked up separately by the same name, and
        // both must exist.
        const TUnionOperatorBitmap* icon = FindUnionOperatorBitmap(name);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetResourceName(), name);
        const TBitmap* bitmap = FindUnionOperatorGlyph(name);
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->Width(), 16);
        EXPECT_EQ(bitmap->Height(), 16);
        EXPECT_TRUE(bitmap->Transparent());
        const QImage drawn = bitmap->DrawImage();
        // All four corners of the 16 x 16 drawing must be fully transparent, so no glyph fills its
        // whole box.
        for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
            EXPECT_EQ(qAlpha(drawn.pixel(corner)), 0) << corner.x() << "," << corner.y();
        const int opaque = OpaquePixels(drawn);
        // Of the 256 pixels, more than 60 and fewer than 216 must be opaque, so a glyph is neither
        // nearly empty nor a nearly solid square.
        EXPECT_GT(opaque, 60);
        EXPECT_LT(opaque, 16 * 16 - 40);
    }
}

TEST_F(UnionOperatorGlyphs, EveryOperatorHasItsOwnPicture) {
    // Each unordered pair is compared once because j starts after i: six names give 15
    // comparisons, and no image is compared with itself.
    for (std::size_t i = 0; i < IconNames.size(); ++i)
        for (std::size_t j = i + 1; j < IconNames.size(); ++j)
            EXPECT_NE(FindUnionOperatorGlyph(IconNames[i])->Image(), FindUnionOperatorGlyph(IconNames[j])->Image())
                    << IconNames[i] << " and " << IconNames[j];
}

TEST_F(UnionOperatorGlyphs, TheFilledPartFollowsTheOperator) {
    // Points in the left circle only, in the overlap and in the right circle only.
    const QPoint leftOnly(3, 6), overlap(8, 6), rightOnly(13, 6);
    // Reads the undrawn Image(), not DrawImage(); any pixel other than opaque white counts as
    // filled.
    const auto filled = [](const std::string& name, QPoint p) {
        return FindUnionOperatorGlyph(name)->Image().pixel(p) != qRgb(255, 255, 255);
    };
    // Each check runs for the plain name and again with "ALL" appended, so an ALL variant must
    // shade the same regions as its plain operator.
    for (const char* suffix : {"", "ALL"}) {
        const std::string all = suffix;
        EXPECT_TRUE(filled("VNQB_UNION" + all, leftOnly));
        EXPECT_TRUE(filled("VNQB_UNION" + all, overlap));
        EXPECT_TRUE(filled("VNQB_UNION" + all, rightOnly));
        EXPECT_TRUE(filled("VNQB_EXCEPT" + all, leftOnly));
        EXPECT_FALSE(filled("VNQB_EXCEPT" + all, overlap));
        EXPECT_FALSE(filled("VNQB_EXCEPT" + all, rightOnly));
        EXPECT_FALSE(filled("VNQB_INTERSECT" + all, leftOnly));
        EXPECT_TRUE(filled("VNQB_INTERSECT" + all, overlap));
        EXPECT_FALSE(filled("VNQB_INTERSECT" + all, rightOnly));
    }
}

TEST_F(UnionOperatorGlyphs, UnknownNamesAndStandInsHaveNoGlyph) {
    EXPECT_EQ(FindUnionOperatorGlyph("VNQB_MINUS"), nullptr);
    // With the factory cleared, the icon is still found by name but has no glyph.
    SetUnionOperatorBitmapFactory(nullptr);
    EXPECT_NE(FindUnionOperatorBitmap("VNQB_UNION"), nullptr);
    EXPECT_EQ(FindUnionOperatorGlyph("VNQB_UNION"), nullptr);
}

}  // namespace
