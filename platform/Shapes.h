#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <variant>
#include <vector>

namespace platform {

/// A rectangle of one colour, with round corners when it has a radius.
struct Box {
    Rect area;
    Color color;
    int radius = 0;
};

/// A closed outline of lines and quadratic curves, filled with a gradient from its top to its bottom.
class Path {
public:
    /// A line has its control point on its end.
    struct Segment {
        Point control;
        Point end;

        auto operator<=>(const Segment&) const = default;
    };

    struct GradientStop {
        /// How far down the path, in per cent.
        int position = 0;
        Color color;

        auto operator<=>(const GradientStop&) const = default;
    };

    Path(Point from, std::vector<GradientStop> fill);

    Path& lineTo(Point end) { return curveTo(end, end); }
    Path& curveTo(Point control, Point end);

    /// The box around all points, control points included.
    Rect bounds() const;

    auto operator<=>(const Path&) const = default;

    Point start;
    std::vector<Segment> segments;
    std::vector<GradientStop> gradient;
};

using Shape = std::variant<Box, Path>;

Rect boundsOf(const Shape& shape);

} // namespace platform
