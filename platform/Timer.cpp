#include "platform/Timer.h"

#include "platform/Application.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace platform {

Timer::Timer(Mode timerMode, Duration timerPeriod, Handler onFire)
    : mode(timerMode), period(timerPeriod), handler(std::move(onFire)) {
    assert(mode == Mode::Once || period > Duration::zero());
}

void Timer::start() {
    if (running()) {
        return;
    }
    clock = &Application::current().clock;
    due = clock->now() + period;
    clock->running.push_back(this);
}

void Timer::stop() {
    if (running()) {
        std::erase(std::exchange(clock, nullptr)->running, this);
    }
}

void Timer::fire() {
    if (mode == Mode::Once) {
        stop();
    } else {
        // Counted from when the beat was due, not from when it fired, so that the timer does not drift.
        const auto beatsOwed = (clock->now() - due) / period + 1;
        due += period * std::max<Duration::rep>(1, beatsOwed - Clock::MaxBacklog + 1);
    }
    // A copy, since the handler may destroy this timer.
    const Handler call = handler;
    call();
}

} // namespace platform
