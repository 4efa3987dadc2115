#pragma once

#include <compare>

struct Cell {
    int row = 0;
    int column = 0;

    auto operator<=>(const Cell&) const = default;
};

/// Each component is -1, 0 or 1, and y grows downward. Both are non-zero on a curve.
struct Direction {
    int xVel = 0;
    int yVel = 0;

    bool operator==(const Direction&) const = default;
};

namespace direction {
inline constexpr Direction Right{1, 0};
inline constexpr Direction Left{-1, 0};
inline constexpr Direction Down{0, 1};
inline constexpr Direction Up{0, -1};
} // namespace direction

/// Where the board lies on the stage, in stage pixels.
namespace grid {
inline constexpr int Rows = 7;
inline constexpr int Columns = 10;
inline constexpr int CellSize = 128;
inline constexpr int HalfCell = CellSize / 2;
inline constexpr int Left = 132;
inline constexpr int Top = 110;

constexpr int xOf(int column) {
    return Left + CellSize * column;
}

constexpr int yOf(int row) {
    return Top + CellSize * row;
}
} // namespace grid
