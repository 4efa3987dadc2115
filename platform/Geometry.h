/*
 * Gives the whole-pixel points, sizes and rectangles that layout, drawing and hit testing share,
 * and the stage's dimensions. Everything is a plain value, and nothing checks for negative sizes.
 */
#pragma once

#include <compare>

namespace platform {

/// Coordinates are whole stage pixels, and y grows downward.
struct Point {
    int x = 0;
    int y = 0;

    auto operator<=>(const Point&) const = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    int width = 0;
    int height = 0;

    auto operator<=>(const Size&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    auto operator<=>(const Rect&) const = default;

    constexpr Point topLeft() const { return {x, y}; }
    // Halves are cut off: a width of 5 puts the centre 2 from the left.
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }

    constexpr bool contains(Point point) const {
        // The right and bottom edges are outside, so adjoining rectangles never share a point and
        // an empty one contains none.
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// Larger by `margin` on every side.
    constexpr Rect grown(int margin) const {
        // A negative margin shrinks: 44 wide grown by -4 is 36 wide and starts 4 further in.
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
};

inline constexpr int StageWidth = 1668;
inline constexpr int StageHeight = 1080;
inline constexpr Rect StageArea{0, 0, StageWidth, StageHeight};

} // namespace platform
