/*
 * Does the longer calculations for points, rectangles and affine transforms, without keeping any
 * state.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <cmath>

namespace tavimor::engine {

float Point::length() const { return std::hypot(x, y); }

bool Rect::containsPoint(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
}

// After a rotation any corner can be the outermost, so all four are mapped. A quarter turn to the
// left takes a 2 by 1 rectangle at the origin to one at (-1, 0), 1 wide and 2 high.
Rect Affine::apply(const Rect& rect) const {
    const Point p = apply(rect.origin);
    const Point q = apply(Point{rect.maxX(), rect.minY()});
    const Point r = apply(Point{rect.minX(), rect.maxY()});
    const Point s = apply(Point{rect.maxX(), rect.maxY()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Affine Affine::inverted() const {
    constexpr float kFarAway = -1e18F;
    const float det = a * d - b * c;
    // Rejects zero, and also subnormal, infinite and NaN determinants, by which a division would
    // give useless numbers.
    if (!std::isnormal(det)) return {0, 0, 0, 0, kFarAway, kFarAway};
    // For a scale of 2 with tx 10, det is 4, a becomes 0.5 and tx becomes -20 / 4 = -5, so 16 goes
    // back to 3.
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Affine operator*(const Affine& outer, const Affine& inner) {
    // The inner shift passes through the whole outer transform: a shift of 3 under a scale of 2
    // with tx 5 gives 11.
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
}

}  // namespace tavimor::engine
