#include "platform/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

namespace {

/// The whole-pixel span covered by 0, `a`, `b` and their sum.
std::pair<int, int> span(double a, double b) {
    // Keeps a quarter turn exact although its cosine is not quite zero.
    constexpr double Tolerance = 1e-6;
    const auto [low, high] = std::minmax({0.0, a, b, a + b});
    return {static_cast<int>(std::floor(low + Tolerance)), static_cast<int>(std::ceil(high - Tolerance))};
}

} // namespace

Rect rotatedBounds(Size size, int degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    const auto [left, right] = span(size.width * std::cos(angle), -size.height * std::sin(angle));
    const auto [top, bottom] = span(size.width * std::sin(angle), size.height * std::cos(angle));
    return {left, top, right - left, bottom - top};
}

} // namespace platform
