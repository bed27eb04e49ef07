#include "designer/LinkRoute.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

TvnLinkPlacement CalcLinkPlacement(const TRect& Row1, const TRect& Row2) {
    TvnLinkPlacement placement;
    int left = 0;
    int width = 0;
    if (Row2.Left > Row1.Right) {
        left = Row1.Right;
        width = Row2.Left - Row1.Right;
        placement.Side1 = csRight;
        placement.Side2 = csLeft;
    } else if (Row1.Left > Row2.Right) {
        left = Row2.Right;
        width = Row1.Left - Row2.Right;
        placement.Side1 = csLeft;
        placement.Side2 = csRight;
    } else if (std::abs(Row1.Left - Row2.Left) <= std::abs(Row1.Right - Row2.Right)) {
        // The rows overlap: both ends leave on the side where the edges lie closer.
        left = std::min(Row1.Left, Row2.Left) - LinkStubLength;
        width = std::max(Row1.Left, Row2.Left) - left;
        placement.Side1 = placement.Side2 = csLeft;
    } else {
        left = std::min(Row1.Right, Row2.Right);
        width = std::max(Row1.Right, Row2.Right) + LinkStubLength - left;
        placement.Side1 = placement.Side2 = csRight;
    }
    int top = std::min(Row1.Top, Row2.Top);
    int height = std::max(Row1.Bottom, Row2.Bottom) - top;
    // The stubs of two close rows cross: reach 16 pixels beyond both edges.
    if (width < LinkStubLength) {
        left += width - LinkStubLength;
        width = 2 * LinkStubLength - width;
    }
    // Room for the cardinality symbols above the line and for a thick pen.
    top -= 20;
    left -= 2;
    height += 41;
    width += 4;
    placement.Bounds = Bounds(left, top, width, height);
    return placement;
}

void CalcEnterLine(const TRect& Row, TvnQueryBuilderLinkConnectToSide Side, TvnQueryBuilderPointArray& Line) {
    const int y = (Row.Top + Row.Bottom) / 2;
    if (Side == csLeft)
        Line = {{Row.Left, y}, {Row.Left - LinkStubLength, y}};
    else
        Line = {{Row.Right, y}, {Row.Right + LinkStubLength, y}};
}

void CalcLinkRoute(const TRect& Row1, const TRect& Row2, TvnQueryBuilderLinkConnectToSide Side1,
                   TvnQueryBuilderLinkConnectToSide Side2, TvnQueryBuilderPointArray& Points) {
    TvnQueryBuilderPointArray first;
    TvnQueryBuilderPointArray second;
    CalcEnterLine(Row1, Side1, first);
    CalcEnterLine(Row2, Side2, second);
    Points = {first[0], first[1], second[1], second[0]};
}

namespace {

bool Between(int Value, int A, int B) { return Value >= std::min(A, B) && Value <= std::max(A, B); }

// A sloped segment: the route's coordinate along the flatter axis as a
// function of the other, searched by bisection for the point nearest to P
// (by the sum of the distances along both axes).
bool IsNearSlopedSegment(TPoint A, TPoint B, TPoint P, double Tolerance) {
    const double kx = static_cast<double>(A.Y - B.Y) / (A.X - B.X);
    const double ky = static_cast<double>(A.X - B.X) / (A.Y - B.Y);
    // A steep segment is followed along Y, a flat one along X.
    const bool steep = std::abs(ky) < std::abs(kx);
    const auto value = [&](int t) {
        // std::nearbyint rounds halves to even in the default rounding mode.
        return static_cast<int>(steep ? std::nearbyint((t - B.Y) * ky + B.X) : std::nearbyint((t - B.X) * kx + B.Y));
    };
    const int probeT = steep ? P.Y : P.X;
    const int probeValue = steep ? P.X : P.Y;
    const auto distance = [&](int t) { return std::abs(t - probeT) + std::abs(value(t) - probeValue); };
    int lo = steep ? std::min(A.Y, B.Y) : std::min(A.X, B.X);
    int hi = steep ? std::max(A.Y, B.Y) : std::max(A.X, B.X);
    int next = 0;
    bool lastPass = false;
    while (!lastPass) {
        const int mid = lo + (hi - lo) / 2;
        lastPass = mid == lo;
        const int here = distance(mid);
        if (here <= Tolerance) return true;
        next = distance(mid + 1);
        if (next >= here)
            hi = mid;
        else
            lo = mid;
    }
    return next <= Tolerance;
}

bool IsNearSegment(TPoint A, TPoint B, TPoint P, double Tolerance) {
    if (A.X == B.X) return Between(P.Y, A.Y, B.Y) && std::abs(A.X - P.X) <= Tolerance;
    if (A.Y == B.Y) return Between(P.X, A.X, B.X) && std::abs(A.Y - P.Y) <= Tolerance;
    return IsNearSlopedSegment(A, B, P, Tolerance);
}

}  // namespace

bool IsOnLinkRoute(const TvnQueryBuilderPointArray& Points, TPoint P, double Tolerance) {
    for (std::size_t i = 0; i + 1 < Points.size(); ++i)
        if (IsNearSegment(Points[i], Points[i + 1], P, Tolerance)) return true;
    return false;
}
