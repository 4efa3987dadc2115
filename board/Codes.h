#pragma once

/// Piece codes. They name the piece images too: code 3 is "3.png".
namespace piece {
inline constexpr int Vertical = 1;
inline constexpr int Horizontal = 2;
inline constexpr int RightTop = 3;
inline constexpr int RightBottom = 4;
inline constexpr int LeftBottom = 5;
inline constexpr int LeftTop = 6;
inline constexpr int Crossing = 7;
} // namespace piece

/// Colour codes of trains and stations.
namespace colour {
/// A start station's colour: no engine has it, so none may enter.
inline constexpr int None = -1;
inline constexpr int Blue = 1;
inline constexpr int Red = 2;
inline constexpr int Green = 3;
inline constexpr int Purple = 4;
inline constexpr int Orange = 5;
} // namespace colour
