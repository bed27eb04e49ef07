#pragma once
// Bitmaps from bitmap file images held in byte strings.
#include <string_view>

class TBitmap;

// A new bitmap read from Data, a complete bitmap file image; the caller owns
// it. Raises EInvalidGraphic when Data is no bitmap file image.
TBitmap* StringToBitmap(std::string_view Data);
