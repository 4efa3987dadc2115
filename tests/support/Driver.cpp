/*
 * Works an application from outside: touches and keys go in, virtual time moves through `wait`,
 * and `look` renders the stage to tell what is there.
 */
#include "tests/support/Driver.h"

using namespace platform;

void Driver::wait(Duration duration) {
    Clock& clock = application->clock;
    const Duration end = clock.now() + duration;
    // The deadline is asked for anew after each step, since a handler may start or stop timers;
    // one it starts that is due by `end` still fires here.
    for (auto next = clock.nextDeadline(); next && *next <= end; next = clock.nextDeadline()) {
        clock.advanceTo(*next);
    }
    clock.advanceTo(end);
}

void Driver::tap(Point point) {
    pointers().press(0, point);
    pointers().release(0, point);
    wait(0ms);
}

void Driver::tap(const std::string& name) {
    const Snapshot snapshot = look();
    const Snapshot::Item* item = snapshot.find(name);
    if (!item) {
        throw std::runtime_error('"' + name + "\" is not on the stage");
    }
    tap(item->area.centre());
}

void Driver::drag(Point from, Point to, Duration duration) {
    constexpr int Steps = 10;
    const Point travel = to - from;
    pointers().press(0, from);
    for (int step = 1; step <= Steps; ++step) {
        wait(duration / Steps);
        // Multiplying before dividing makes the tenth move land exactly on `to`.
        pointers().move(0, from + Point{travel.x * step / Steps, travel.y * step / Steps});
    }
    pointers().release(0, to);
    wait(0ms);
}

void Driver::press(int keyCode) {
    stage().keyDown(keyCode);
    wait(0ms);
}

Snapshot Driver::look() {
    Snapshot snapshot;
    stage().render(snapshot);
    return snapshot;
}
