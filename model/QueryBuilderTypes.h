#pragma once
// The enumerations of the main control's appearance settings, with the names
// the form files write for them.
#include "platform/core/TypInfo.h"

// The corner of a page in which the union navigation bar floats.
enum TvnUnionNavBarPosition { unbTopRight, unbTopLeft, unbBottomRight, unbBottomLeft };
// How the control's background picture is placed.
enum TvnBkImagePos { bkipTopLeft, bkipTile };
// Which of the three work-area backgrounds is painted.
enum TvnBkImageDarkness { bgidWhite, bgidLight, bgidDark };
// The frame of the work-area pane and the columns pane of every union page.
enum TvnBorderStyle { qbbs3D, qbbsFlat, qbbsUltraFlat, qbbsNone };

extern const TEnumInfo UnionNavBarPositionInfo;
extern const TEnumInfo BkImagePosInfo;
extern const TEnumInfo BkImageDarknessInfo;
extern const TEnumInfo vnBorderStyleInfo;
