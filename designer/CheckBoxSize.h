#pragma once
// The size of one check-box glyph of the system's check-box sheet, read once.

// The sheet's width divided by its four glyph columns.
int CheckBoxWidth();
// The sheet's height divided by its three glyph rows.
int CheckBoxHeight();
