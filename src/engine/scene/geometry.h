#pragma once

// Plane geometry in points. The y axis points up and a rectangle's origin is its lower left corner.

namespace tavimor::engine {

struct Point {
    float x = 0;
    float y = 0;

    float length() const;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, float factor) { return {p.x * factor, p.y * factor}; }
};

struct Size {
    float width = 0;
    float height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    Point origin;
    Size size;

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }

    // Edges count as inside, so rectangles that only touch intersect.
    bool containsPoint(Point point) const;
    bool intersectsRect(const Rect& other) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). The default is the identity.
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    // A transform that flattens the plane has no inverse; the result then sends every point far
    // away, so that nothing is hit.
    Affine inverted() const;

    friend bool operator==(const Affine&, const Affine&) = default;
};

// Applies `inner` first, then `outer`.
Affine operator*(const Affine& outer, const Affine& inner);

constexpr float kPi = 3.14159265358979323846F;

constexpr float toRadians(float degrees) { return degrees * (kPi / 180); }

template <class T>
constexpr T interpolate(T from, T to, float fraction) {
    return from + (to - from) * fraction;
}

}  // namespace tavimor::engine
