#pragma once

#include "platform/Color.h"

namespace platform {

enum class Align { Left, Center };

struct TextFormat {
    int size = 40;
    Align align = Align::Center;
    bool bold = false;
    Color color = Black;

    auto operator<=>(const TextFormat&) const = default;

    // A line's metrics follow from the size alone, so that screens can be laid out without a font.
    constexpr int lineHeight() const { return size * 7 / 5; }
    constexpr int baseline() const { return size * 17 / 16; }
};

} // namespace platform
