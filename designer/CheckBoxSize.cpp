/*
 * Measures one check-box glyph by loading the system check-box sheet once, cutting it into four
 * columns and three rows, and caching that size for both accessors.
 */
#include "designer/CheckBoxSize.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/FrameControl.h"

namespace {

struct TCheckBoxSize {
    int Width;
    int Height;
};

const TCheckBoxSize& Size() {
    static const TCheckBoxSize size = [] {
        TBitmap* sheet = LoadCheckBoxesBitmap();
        const TCheckBoxSize result{sheet->Width() / 4, sheet->Height() / 3};
        sheet->Free();
        return result;
    }();
    return size;
}

}  // namespace

int CheckBoxWidth() { return Size().Width; }

int CheckBoxHeight() { return Size().Height; }
