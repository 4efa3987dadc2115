/*
 * Paths grow by chained calls that append segments, each starting where the last one ended, and
 * either kind of shape can be asked for its bounding box.
 */
#include "platform/Shapes.h"

#include <algorithm>
#include <utility>

namespace platform {

Path::Path(Point from, std::vector<GradientStop> fill) : start(from), gradient(std::move(fill)) {}

Path& Path::curveTo(Point control, Point end) {
    segments.push_back({control, end});
    return *this;
}

Rect Path::bounds() const {
    Point low = start;
    Point high = start;
    // A quadratic curve stays within its three points, so the box may be too large but never too
    // small.
    for (const auto& [control, end] : segments) {
        low = {std::min({low.x, control.x, end.x}), std::min({low.y, control.y, end.y})};
        high = {std::max({high.x, control.x, end.x}), std::max({high.y, control.y, end.y})};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect boundsOf(const Shape& shape) {
    const Box* box = std::get_if<Box>(&shape);
    return box ? box->area : std::get<Path>(shape).bounds();
}

} // namespace platform
