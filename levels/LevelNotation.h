#pragma once

#include "board/Grid.h"

#include <array>
#include <string_view>

/// The words and marks of a level file, for whoever reads or writes one (see docs/level-files.md).
namespace notation {

/// A piece code, or a colour code, is its place in these lists counted from 1.
inline constexpr std::array<std::string_view, 7> PieceMarks{"│", "─", "└", "┌", "┐", "┘", "┼"};
inline constexpr std::array<std::string_view, 5> EndStationMarks{"B", "R", "G", "P", "O"};
inline constexpr std::array<std::string_view, 5> ColourNames{"blue", "red", "green", "purple", "orange"};

inline constexpr std::string_view EmptyMark = ".";
inline constexpr std::string_view SwitchMarks = "abcdefghijkl";
inline constexpr std::string_view StartStationMarks = "123";

struct NamedDirection {
    std::string_view name;
    Direction direction;
};

inline constexpr std::array<NamedDirection, 4> Directions{{
    {"right", direction::Right},
    {"left", direction::Left},
    {"down", direction::Down},
    {"up", direction::Up},
}};

} // namespace notation
