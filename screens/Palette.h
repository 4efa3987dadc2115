#pragma once

#include "platform/Color.h"

namespace palette {
using platform::Color;

/// The veil in every piece image has exactly this colour (see art/README.md). Change both or neither.
inline constexpr Color Ground = Color::rgb(0xDDE8C6);

inline constexpr Color Page = Color::rgb(0xE9EBED);
inline constexpr Color Menu = Color::rgb(0xA4ABB3);
inline constexpr Color DialogBackdrop = Color::rgb(0xB4B8BD, 128);
inline constexpr Color DialogPanel = Color::rgb(0xF3F4F5);
inline constexpr Color LevelButtonFoot = Color::rgb(0xCDD1D5);
} // namespace palette
