#pragma once
// The work area's background bitmaps, decoded once per process.
#include "model/QueryBuilderTypes.h"
#include "platform/ui/Colors.h"

class TBitmap;

// The ground colour of a background picture, which the work area also fills
// around the picture so that the two blend.
TColor BackgroundGroundColor(TvnBkImageDarkness Darkness);

// The process-wide bitmap of a background picture: decoded from its encoded
// constant on first use and freed when the process ends.
const TBitmap& BackgroundBitmap(TvnBkImageDarkness Darkness);
