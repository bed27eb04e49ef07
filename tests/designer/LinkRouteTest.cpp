// The geometry of link lines: the box and the sides from the two field rows,
// the stubs, the route, and which points hit the route.
#include <gtest/gtest.h>

#include "designer/LinkRoute.h"

namespace {

TEST(LinkRoute, TheBoxLiesBetweenTheRowsOrOutToTheCloserSide) {
    struct Case {
        const char* Name;
        TRect Row1, Row2;
        TRect Box;
        TvnQueryBuilderLinkConnectToSide Side1, Side2;
    };
    // Rows (left, top, right, bottom); the box carries 20 pixels above, 21
    // below and 2 at either side beyond the span of the line.
    const Case cases[] = {
            {"second row to the right", {10, 50, 130, 66}, {200, 80, 320, 96}, {128, 30, 202, 117}, csRight, csLeft},
            {"second row to the left", {200, 80, 320, 96}, {10, 50, 130, 66}, {128, 30, 202, 117}, csLeft, csRight},
            // Stacked with equal left edges: both ends leave on the left, 16 pixels out.
            {"stacked, left edges equal", {10, 50, 130, 66}, {10, 150, 130, 166}, {-8, 30, 12, 187}, csLeft, csLeft},
            {"stacked, right edges equal",
             {10, 50, 130, 66},
             {40, 150, 130, 166},
             {128, 30, 148, 187},
             csRight,
             csRight},
            {"stacked, right edges closer",
             {10, 50, 130, 66},
             {60, 150, 140, 166},
             {128, 30, 158, 187},
             csRight,
             csRight},
            // Ten pixels apart: the crossing stubs reach 16 pixels beyond both edges.
            {"rows close together", {10, 50, 130, 66}, {140, 80, 260, 96}, {122, 30, 148, 117}, csRight, csLeft},
    };
    for (const Case& c : cases) {
        const TvnLinkPlacement placement = CalcLinkPlacement(c.Row1, c.Row2);
        EXPECT_EQ(placement.Bounds, c.Box) << c.Name;
        EXPECT_EQ(placement.Side1, c.Side1) << c.Name;
        EXPECT_EQ(placement.Side2, c.Side2) << c.Name;
    }
}

TEST(LinkRoute, StubsLeaveTheRowsMiddleSixteenPixelsOutwards) {
    TvnQueryBuilderPointArray line;
    CalcEnterLine({10, 50, 130, 67}, csLeft, line);
    EXPECT_EQ(line, (TvnQueryBuilderPointArray{{10, 58}, {-6, 58}}));
    CalcEnterLine({10, 50, 130, 67}, csRight, line);
    EXPECT_EQ(line, (TvnQueryBuilderPointArray{{130, 58}, {146, 58}}));
    // The middle is truncated towards zero, above the work area's top too.
    CalcEnterLine({0, -11, 10, 0}, csRight, line);
    EXPECT_EQ(line, (TvnQueryBuilderPointArray{{10, -5}, {26, -5}}));

    TvnQueryBuilderPointArray route;
    CalcLinkRoute({10, 50, 130, 66}, {200, 80, 320, 96}, csRight, csLeft, route);
    EXPECT_EQ(route, (TvnQueryBuilderPointArray{{130, 58}, {146, 58}, {184, 88}, {200, 88}}));
}

TEST(LinkRoute, PointsWithinSixPixelsOfASegmentHitTheRoute) {
    struct Case {
        const char* Name;
        TvnQueryBuilderPointArray Route;
        TPoint Point;
        bool Hit;
    };
    // Horizontal stubs joined by a flat sloped segment.
    const TvnQueryBuilderPointArray flat{{0, 20}, {16, 20}, {84, 60}, {100, 60}};
    // The ends of two windows with equal left edges: a vertical middle segment.
    const TvnQueryBuilderPointArray vertical{{0, 10}, {-16, 10}, {-16, 90}, {0, 90}};
    // A steep middle segment, followed along Y.
    const TvnQueryBuilderPointArray steep{{0, 0}, {16, 0}, {26, 100}, {42, 100}};
    const Case cases[] = {
            {"on the first stub", flat, {8, 20}, true},
            {"6 below the first stub", flat, {8, 26}, true},
            {"7 below the first stub", flat, {8, 27}, false},
            {"6 above the first stub", flat, {8, 14}, true},
            {"7 above the first stub", flat, {8, 13}, false},
            {"6 below the last stub", flat, {92, 66}, true},
            {"7 below the last stub", flat, {92, 67}, false},
            {"just beyond the first edge point", flat, {-1, 20}, false},
            {"on the sloped segment", flat, {50, 40}, true},
            // Distances along a slope are the sum of both axes; the nearest
            // point lies away from the first bisection step.
            {"6 beside the slope", flat, {30, 34}, true},
            {"7 beside the slope", flat, {30, 35}, false},
            {"inside the box, far from the line", flat, {70, 20}, false},
            {"6 beside a vertical segment", vertical, {-10, 50}, true},
            {"7 beside a vertical segment", vertical, {-9, 50}, false},
            {"6 outside a vertical segment", vertical, {-22, 50}, true},
            {"7 outside a vertical segment", vertical, {-23, 50}, false},
            {"6 beside a steep segment", steep, {27, 50}, true},
            {"7 beside a steep segment", steep, {28, 50}, false},
            {"on a steep segment", steep, {21, 50}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOnLinkRoute(c.Route, c.Point), c.Hit) << c.Name;
}

}  // namespace
