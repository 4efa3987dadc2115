#pragma once

#include "platform/Geometry.h"

#include <functional>

namespace platform {

using Handler = std::function<void()>;

struct TapEvent {
    /// Beyond the stage for a tap in the window's margin.
    Point position;
};

struct SwipeEvent {
    static constexpr int Up = -1;
    static constexpr int Down = 1;

    int offsetY = 0;
    /// Where the swipe began.
    int stageY = 0;
};

/// A letter's code is that of its capital in ASCII.
namespace key {
inline constexpr int Back = 16777238;
inline constexpr int Menu = 16777234;
inline constexpr int B = 66;
inline constexpr int T = 84;
} // namespace key

struct KeyEvent {
    int keyCode = 0;
    bool defaultPrevented = false;

    /// Marks the press as dealt with: it goes no further, neither to the stage nor to the system.
    void preventDefault() { defaultPrevented = true; }
};

} // namespace platform
