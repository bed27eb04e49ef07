/*
 * Turns two text pictures of pixel rows into the cardinality bitmaps and hands each out as one
 * bitmap per process. DrawSymbol reads every row character by character, paints '#' black and
 * anything else white, then wraps the image in a platform bitmap with transparency switched on.
 * Each accessor keeps its bitmap in a function-local static, so the drawing happens on its first
 * call and the FreeBitmap deleter releases it when static objects are destroyed.
 */
#include "designer/CardinalityBitmaps.h"

#include <array>
#include <memory>
#include <string_view>

#include "platform/ui/Bitmap.h"

namespace {

// Width and height alike: each row string must hold at least 16 characters, because DrawSymbol
// indexes columns 0 to 15 without checking.
constexpr int SymbolSize = 16;
using TPixelRows = std::array<std::string_view, SymbolSize>;

// '#' is ink, anything else ground. The bottom-left pixel stays ground, so
// the automatic transparent colour is the ground.
constexpr TPixelRows OneRows = {
        "................", "................", "................", "................",  //
        "................", "................", "................", "................",  //
        "........#.......", ".......##.......", "......#.#.......", "........#.......",  //
        "........#.......", "........#.......", "......#####.....", "................",  //
};

constexpr TPixelRows ManyRows = {
        "................", "................", "................", "................",  //
        "................", "................", "................", "................",  //
        "................", "....###...###...", "...#...#.#...#..", "...#....#....#..",  //
        "...#...#.#...#..", "....###...###...", "................", "................",  //
};

const QRgb BitmapGroundColour = qRgb(255, 255, 255);
const QRgb BitmapInkColour = qRgb(0, 0, 0);

struct FreeBitmap {
    void operator()(TBitmap* bitmap) const { bitmap->Free(); }
};
using BitmapPtr = std::unique_ptr<TBitmap, FreeBitmap>;

BitmapPtr DrawSymbol(const TPixelRows& rows) {
    QImage image(SymbolSize, SymbolSize, QImage::Format_RGB32);
    for (int y = 0; y < SymbolSize; ++y)
        for (int x = 0; x < SymbolSize; ++x) {
            const bool ink = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
            image.setPixel(x, y, ink ? BitmapInkColour : BitmapGroundColour);
        }
    // The unique_ptr goes through FreeBitmap, so the bitmap is released with its own Free and not
    // with delete.
    BitmapPtr bitmap(TBitmap::Create());
    bitmap->SetImage(image);
    bitmap->SetTransparent(true);
    return bitmap;
}

}  // namespace

const TBitmap& CardinalityOneBitmap() {
    // A function-local static, so initialisation runs once even with concurrent first calls.
    static const BitmapPtr bitmap = DrawSymbol(OneRows);
    return *bitmap;
}

const TBitmap& CardinalityManyBitmap() {
    static const BitmapPtr bitmap = DrawSymbol(ManyRows);
    return *bitmap;
}
