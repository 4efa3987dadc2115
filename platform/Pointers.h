#pragma once

#include "platform/Clock.h"
#include "platform/Geometry.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

namespace platform {

class DisplayObject;
class ScrollPane;
class Stage;

/// Turns the presses, moves and releases of the mouse and of each finger into taps, swipes and scrolling.
/// Points are stage coordinates.
class Pointers {
public:
    using Id = std::int64_t;

    /// A pointer may wander this far without scrolling, and without losing its tap by slipping off an edge.
    static constexpr int Slop = 24;
    static constexpr int SwipeDistance = 80;

    Pointers(Stage& theStage, const Clock& theClock) : stage(theStage), clock(theClock) {}

    void press(Id id, Point point);
    void move(Id id, Point point);
    void release(Id id, Point point);
    /// Forgets every pointer that is down, without a tap.
    void cancelAll();

    /// Scrolls the pane under `point`; a positive distance goes towards its end.
    void wheel(Point point, int distance);

private:
    enum class Gesture { Tap, Scroll, Spent };

    struct Sample {
        Duration time;
        int y;
    };

    struct Contact {
        Gesture gesture = Gesture::Tap;
        Point start;
        Point last;
        /// What was pressed. It may be gone by the release, which is not the same as having hit nothing.
        std::weak_ptr<DisplayObject> target;
        bool hitNothing = false;
        std::weak_ptr<ScrollPane> pane;
        /// The latest moves of a scroll, from which a fling takes its speed.
        std::deque<Sample> trail;
    };

    bool isOnTarget(const Contact& contact) const;
    static void showPressed(const Contact& contact, bool pressed);
    void record(Contact& contact) const;
    static double flingSpeed(const Contact& contact);

    Stage& stage;
    const Clock& clock;
    std::map<Id, Contact> contacts;
};

} // namespace platform
