/*
 * Gives each background darkness a ground colour and a bitmap. The three bitmaps are decoded
 * together on the first BackgroundBitmap call, each by RLEDecode and then StringToBitmap. They are
 * kept in a function-local static and released with Free when that static is destroyed.
 */
#include "designer/BackgroundBitmaps.h"

#include <array>
#include <memory>

#include "designer/BackgroundPictures.h"
#include "designer/RunLength.h"
#include "designer/StringToBitmap.h"
#include "platform/ui/Bitmap.h"

namespace {

struct FreeBitmap {
    void operator()(TBitmap* bitmap) const { bitmap->Free(); }
};
using BitmapPtr = std::unique_ptr<TBitmap, FreeBitmap>;

BitmapPtr Decode(std::string_view encoded) { return BitmapPtr(StringToBitmap(RLEDecode(encoded))); }

}  // namespace

TColor BackgroundGroundColor(TvnBkImageDarkness Darkness) {
    switch (Darkness) {
        case bgidLight:
            return RGB(224, 223, 227);
        case bgidDark:
            return RGB(153, 153, 153);
        case bgidWhite:
            break;
    }
    return RGB(255, 255, 255);
}

const TBitmap& BackgroundBitmap(TvnBkImageDarkness Darkness) {
    // In the order of TvnBkImageDarkness.
    static const std::array<BitmapPtr, 3> bitmaps = {Decode(vnQBBgWhite), Decode(vnQBBgLight), Decode(vnQBBgDark)};
    // at throws std::out_of_range for a value outside 0..2.
    return *bitmaps.at(static_cast<std::size_t>(Darkness));
}
