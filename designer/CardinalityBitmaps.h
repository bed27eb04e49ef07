#pragma once
// The two 16 x 16 symbols that the Access-style link painter puts over a
// link's stubs: a small figure one and a small infinity sign, both in the
// lower half on a plain ground that is shown transparent.
class TBitmap;

// The process-wide bitmaps, drawn on first use and freed when the process ends.
const TBitmap& CardinalityOneBitmap();
const TBitmap& CardinalityManyBitmap();
