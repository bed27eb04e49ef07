#pragma once
// The geometry of a link line: where its box lies and on which side each end
// leaves its window, the stub at each end, the four-point route, and whether
// a point lies on the route. Rectangles are field rows, in whatever client
// coordinates the caller works in.
#include "model/Link.h"
#include "model/LinkPainter.h"
#include "platform/ui/Geometry.h"

// The length of a stub: how far a line runs straight out of its window.
constexpr int LinkStubLength = 16;
// How far from the route a click still hits the line, in pixels.
constexpr double LinkHitTolerance = 6.0;

struct TvnLinkPlacement {
    TRect Bounds;
    TvnQueryBuilderLinkConnectToSide Side1 = csRight;
    TvnQueryBuilderLinkConnectToSide Side2 = csLeft;
};

// The box of a line between the rows Row1 and Row2: between the two rows
// when one lies wholly beside the other, else out to the side where their
// edges lie closer; at least 16 pixels beyond both edges when the stubs
// would cross, with room above the line for the cardinality symbols.
TvnLinkPlacement CalcLinkPlacement(const TRect& Row1, const TRect& Row2);

// The stub of a row: from the row's edge on Side, at its vertical middle, 16
// pixels outwards. Line gets the edge point, then the outer end.
void CalcEnterLine(const TRect& Row, TvnQueryBuilderLinkConnectToSide Side, TvnQueryBuilderPointArray& Line);

// The route from Row1 to Row2: Row1's edge point, its stub's outer end, Row2's
// stub's outer end, Row2's edge point.
void CalcLinkRoute(const TRect& Row1, const TRect& Row2, TvnQueryBuilderLinkConnectToSide Side1,
                   TvnQueryBuilderLinkConnectToSide Side2, TvnQueryBuilderPointArray& Points);

// Whether P lies within Tolerance of one of the route's segments.
bool IsOnLinkRoute(const TvnQueryBuilderPointArray& Points, TPoint P, double Tolerance = LinkHitTolerance);
