/*
 * Supplies the geometry of the grid and its track pieces. Sides are numbered clockwise, so that
 * turning is arithmetic modulo four, and a set of them fits into four bits. The piece functions
 * translate between codes and such sets, and `exitOf` works out from the set how a train leaves a
 * piece. `CellMap` holds values by cell in the same row by row order as `AllCells`.
 */
#pragma once

#include "board/Codes.h"
#include "board/Grid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace design {

/// A side of a cell, clockwise from the top. It is also the heading of a train that leaves by that side.
enum class Side : std::uint8_t { Top, Right, Bottom, Left };

inline constexpr std::array AllSides{Side::Top, Side::Right, Side::Bottom, Side::Left};

// The mask wraps in both directions: Top turned by -1 is -1 & 3 = 3, which is Left.
constexpr Side turned(Side side, int quartersClockwise) {
    return static_cast<Side>((static_cast<int>(side) + quartersClockwise) & 3);
}

constexpr Side opposite(Side side) {
    return turned(side, 2);
}

// The table has to keep the order of `Side`, whose value is the subscript.
constexpr Direction directionOf(Side side) {
    constexpr std::array Directions{direction::Up, direction::Right, direction::Down, direction::Left};
    return Directions[static_cast<std::size_t>(side)];
}

// The horizontal part decides first, so a diagonal direction gives Left or Right.
constexpr Side sideOf(Direction heading) {
    if (heading.xVel != 0) {
        return heading.xVel > 0 ? Side::Right : Side::Left;
    }
    return heading.yVel > 0 ? Side::Bottom : Side::Top;
}

// Rows grow downwards. The result may lie off the grid, so check it with `isOnGrid` before using
// it in a `CellMap`.
constexpr Cell neighbour(Cell cell, Side side) {
    const Direction step = directionOf(side);
    return {cell.row + step.yVel, cell.column + step.xVel};
}

constexpr bool isOnGrid(Cell cell) {
    return cell.row >= 0 && cell.row < grid::Rows && cell.column >= 0 && cell.column < grid::Columns;
}

constexpr bool isOnEdge(Cell cell) {
    return cell.row == 0 || cell.row == grid::Rows - 1 || cell.column == 0 ||
           cell.column == grid::Columns - 1;
}

// Counts steps without diagonals: from row 1, column 2 to row 4, column 0 it is 3 + 2 = 5.
inline int distance(Cell a, Cell b) {
    return std::abs(a.row - b.row) + std::abs(a.column - b.column);
}

/// A set of sides, one bit each.
using Sides = int;

// Top is 1, Right 2, Bottom 4 and Left 8, so a vertical piece has the set 5.
constexpr Sides only(Side side) {
    return 1 << static_cast<int>(side);
}

constexpr bool has(Sides sides, Side side) {
    return (sides & only(side)) != 0;
}

inline constexpr Sides EverySide = 15;

constexpr Sides sidesOfPiece(int code) {
    switch (code) {
    case piece::Vertical: return only(Side::Top) | only(Side::Bottom);
    case piece::Horizontal: return only(Side::Left) | only(Side::Right);
    case piece::RightTop: return only(Side::Right) | only(Side::Top);
    case piece::RightBottom: return only(Side::Right) | only(Side::Bottom);
    case piece::LeftBottom: return only(Side::Left) | only(Side::Bottom);
    case piece::LeftTop: return only(Side::Left) | only(Side::Top);
    // The crossing has no case of its own and lands here, as does any unknown code.
    default: return EverySide;
    }
}

// Tries the codes upwards from `Vertical`, so those of the two-sided pieces have to lie below
// `Crossing`. A set that none of them matches, such as three sides, gives `Crossing`.
constexpr int pieceJoining(Sides sides) {
    int code = piece::Vertical;
    while (code < piece::Crossing && sidesOfPiece(code) != sides) {
        ++code;
    }
    return code;
}

constexpr bool isStraight(int code) {
    return code == piece::Vertical || code == piece::Horizontal;
}

constexpr bool isCurve(int code) {
    return !isStraight(code) && code != piece::Crossing;
}

/// Where a train that enters the piece by `entry` leaves it; nothing if it derails.
constexpr std::optional<Side> exitOf(int code, Side entry) {
    const Sides sides = sidesOfPiece(code);
    if (!has(sides, entry)) {
        return std::nullopt;
    }
    if (!isCurve(code)) {
        return opposite(entry);
    }
    // A curve's other side is a quarter turn from the entry, one way or the other. `RightTop`
    // entered by Top leaves by Right, one turn clockwise; entered by Right, it has no Bottom, so
    // the exit is Top.
    return has(sides, turned(entry, 1)) ? turned(entry, 1) : turned(entry, -1);
}

inline constexpr int CellCount = grid::Rows * grid::Columns;

/// In reading order.
inline constexpr auto AllCells = [] {
    std::array<Cell, CellCount> cells{};
    int index = 0;
    for (Cell& cell : cells) {
        cell = {index / grid::Columns, index % grid::Columns};
        ++index;
    }
    return cells;
}();

/// One value for each cell of the grid.
template <typename T>
class CellMap {
public:
    T& operator[](Cell cell) { return values[indexOf(cell)]; }
    const T& operator[](Cell cell) const { return values[indexOf(cell)]; }

private:
    // The cell must be on the grid: a column one too high would give the index of the next row's
    // first cell.
    static std::size_t indexOf(Cell cell) {
        const int index = cell.row * grid::Columns + cell.column;
        return static_cast<std::size_t>(index);
    }

    // Value-initialised, so a new map holds zeros, `false` or empty strings.
    std::array<T, CellCount> values{};
};

/// The smallest rectangle around the cells added to it.
struct Bounds {
    // The limits start out crossed, so that the first cell added sets all four. Until then, height
    // and width are not positive.
    int top = grid::Rows;
    int bottom = -1;
    int left = grid::Columns;
    int right = -1;

    constexpr void add(Cell cell) {
        top = cell.row < top ? cell.row : top;
        bottom = cell.row > bottom ? cell.row : bottom;
        left = cell.column < left ? cell.column : left;
        right = cell.column > right ? cell.column : right;
    }

    constexpr int height() const { return bottom - top + 1; }
    constexpr int width() const { return right - left + 1; }
    constexpr bool fillsGrid() const { return height() == grid::Rows && width() == grid::Columns; }
};

} // namespace design
