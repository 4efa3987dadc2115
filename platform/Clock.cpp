/*
 * Keeps the time and fires due timers. The time moves first, and the earliest timer is looked up
 * afresh after each firing, since that may change the list.
 */
#include "platform/Clock.h"

#include "platform/Timer.h"

#include <algorithm>

namespace platform {

Clock::~Clock() {
    while (!running.empty()) {
        running.back()->stop();
    }
}

std::optional<Duration> Clock::nextDeadline() const {
    const Timer* timer = earliest();
    return timer ? std::optional(timer->due) : std::nullopt;
}

void Clock::advanceTo(Duration time) {
    // Time cannot run backwards: at 500, advancing to 400 leaves 500.
    current = std::max(current, time);
    for (Timer* timer = earliest(); timer && timer->due <= current; timer = earliest()) {
        timer->fire();
    }
}

Timer* Clock::earliest() const {
    const auto found = std::ranges::min_element(running, {}, &Timer::due);
    return found == running.end() ? nullptr : *found;
}

} // namespace platform
