#pragma once

#include "platform/Clock.h"
#include "platform/Events.h"

namespace platform {

/// Calls a handler on the application's clock. The handler may stop, restart or destroy its timer.
class Timer {
public:
    enum class Mode { Once, Repeating };

    Timer(Mode timerMode, Duration timerPeriod, Handler onFire);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    /// Changes nothing when the timer already runs.
    void start();
    void stop();
    bool running() const { return clock != nullptr; }

private:
    friend class Clock;

    void fire();

    Mode mode;
    Duration period;
    Handler handler;
    Clock* clock = nullptr;
    Duration due{0};
};

} // namespace platform
