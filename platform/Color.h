/*
 * Holds a colour as four bytes, opaque unless told otherwise.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    /// From 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t value, std::uint8_t opacity = 255) {
        // Each cast keeps only the lowest byte: 0x2F6F9F yields 0x2F, 0x6F and 0x9F.
        return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                static_cast<std::uint8_t>(value), opacity};
    }

    auto operator<=>(const Color&) const = default;
};

inline constexpr Color Black = Color::rgb(0x000000);

} // namespace platform
