#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace platform {

using Duration = std::chrono::milliseconds;

/// How often something that glides is moved.
inline constexpr Duration FrameInterval{16};

class Timer;

/// The application's time, counted from its start. It moves only when it is told to: by the window's
/// loop as real time passes, or by a test.
class Clock {
public:
    /// After a stall a repeating timer makes up at most this many beats. The game slows down instead of
    /// leaping ahead of the player.
    static constexpr int MaxBacklog = 3;

    Clock() = default;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    Duration now() const { return current; }

    /// When the next timer is due. Until then there is nothing to do.
    std::optional<Duration> nextDeadline() const;

    /// Jumps to `time` and fires the timers that have come due, the earliest first.
    void advanceTo(Duration time);

private:
    friend class Timer;

    Timer* earliest() const;

    Duration current{0};
    /// In the order in which they started, which also settles a tie.
    std::vector<Timer*> running;
};

} // namespace platform
