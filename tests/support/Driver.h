#pragma once

#include "platform/Application.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/Snapshot.h"

#include <optional>

using namespace std::chrono_literals;

/// An application without a window, on virtual time, with a finger and a keyboard to work it.
class Driver {
public:
    Driver() { application.emplace(device); }

    /// Lets time pass as on a machine that never lags: every timer fires exactly when it is due.
    void wait(platform::Duration duration);

    void tap(platform::Point point);
    /// Taps the topmost text or picture of that name. Throws when there is none on the stage.
    void tap(const std::string& name);
    /// Presses, moves in even steps over `duration`, and releases.
    void drag(platform::Point from, platform::Point to, platform::Duration duration = 0ms);
    void swipeUp(int y) { drag({60, y}, {60, y - 100}); }
    void press(int keyCode);

    Snapshot look();
    bool shows(const std::string& name) { return look().shows(name); }

    platform::Stage& stage() { return application->stage; }
    platform::Pointers& pointers() { return application->pointers; }

    FakeDevice device;
    std::optional<platform::Application> application;
};
