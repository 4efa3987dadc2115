/*
 * Each pointer id has a contact that lives from press to release and starts out as a possible tap.
 * A press stores what lies under the point and the pane around it; moves may turn the tap into a
 * scroll or a swipe, and it never turns back. A release then taps, flings or does nothing. Target
 * and pane are held weakly, so either may vanish mid-gesture.
 */
#include "platform/Pointers.h"

#include "platform/ScrollPane.h"
#include "platform/Stage.h"

#include <cstdlib>

namespace platform {

namespace {

/// Only the end of a drag counts for its fling, so a finger that rested before lifting flings nothing.
constexpr Duration FlingWindow{100};

// The search starts at the object itself and goes outwards, so the innermost of nested panes wins.
std::shared_ptr<ScrollPane> paneAround(DisplayObject* object) {
    for (; object; object = object->parent()) {
        if (auto* pane = dynamic_cast<ScrollPane*>(object)) {
            return std::static_pointer_cast<ScrollPane>(pane->shared_from_this());
        }
    }
    return nullptr;
}

} // namespace

void Pointers::press(Id id, Point point) {
    Contact& contact = contacts[id];
    // In case this pointer's last release never came.
    showPressed(contact, false);
    // Only after the old target has been unpressed, since this drops the reference to it.
    contact = {};
    contact.start = contact.last = point;

    DisplayObject* target = stage.objectAt(point);
    contact.hitNothing = target == nullptr;
    if (target) {
        contact.target = target->weak_from_this();
    }
    const auto pane = paneAround(target);
    contact.pane = pane;
    if (pane && pane->coasting()) {
        // Catching a moving list is not a tap on whatever was passing by.
        pane->stopCoasting();
        contact.gesture = Gesture::Scroll;
    }
    record(contact);
    showPressed(contact, contact.gesture == Gesture::Tap);
}

void Pointers::move(Id id, Point point) {
    const auto found = contacts.find(id);
    if (found == contacts.end()) {
        return;
    }
    Contact& contact = found->second;
    // The exchange stores the new point too, which `record` and `isOnTarget` read from the
    // contact.
    const int step = point.y - std::exchange(contact.last, point).y;
    const Point travel = point - contact.start;
    const auto pane = contact.pane.lock();
    record(contact);

    if (pane && contact.gesture == Gesture::Scroll) {
        pane->scrollBy(-step);
    } else if (pane && contact.gesture == Gesture::Tap && std::abs(travel.y) > Slop) {
        // With a start at y 500 and a move to 470, travel is -30 and the content scrolls by 30 -
        // 24 = 6. Later moves scroll by their whole step.
        contact.gesture = Gesture::Scroll;
        // Without the slop, or the content would start with a jump.
        pane->scrollBy(-travel.y + (travel.y > 0 ? Slop : -Slop));
    } else if (contact.gesture == Gesture::Tap && std::abs(travel.y) >= SwipeDistance &&
               std::abs(travel.y) > std::abs(travel.x)) {
        // Reached only without a pane, which would have begun to scroll at the slop. One press
        // gives at most one swipe, and no tap after it.
        contact.gesture = Gesture::Spent;
        stage.swipes.emit({travel.y < 0 ? SwipeEvent::Up : SwipeEvent::Down, contact.start.y});
    }
    showPressed(contact, contact.gesture == Gesture::Tap && isOnTarget(contact));
}

void Pointers::release(Id id, Point point) {
    move(id, point);
    // Taken out of the map before any handler runs, so the contact stays valid whatever the tap
    // does to the map.
    const auto node = contacts.extract(id);
    if (node.empty()) {
        return;
    }
    const Contact& contact = node.mapped();
    showPressed(contact, false);

    // A press on empty stage passes with a null target, and the stage still announces that tap.
    if (contact.gesture == Gesture::Tap && isOnTarget(contact)) {
        stage.tap(contact.target.lock().get(), point);
    } else if (const auto pane = contact.pane.lock(); pane && contact.gesture == Gesture::Scroll) {
        pane->fling(flingSpeed(contact));
    }
}

void Pointers::cancelAll() {
    for (const auto& [id, contact] : contacts) {
        showPressed(contact, false);
    }
    contacts.clear();
}

void Pointers::wheel(Point point, int distance) {
    if (const auto pane = paneAround(stage.objectAt(point))) {
        pane->scrollBy(distance);
    }
}

bool Pointers::isOnTarget(const Contact& contact) const {
    const auto target = contact.target.lock();
    if (!target && !contact.hitNothing) {
        return false;
    }
    // The stage is asked anew each time: a dialog may have covered the target since the press.
    const Point travel = contact.last - contact.start;
    const bool barelyMoved = std::abs(travel.x) <= Slop && std::abs(travel.y) <= Slop;
    // A press that hit nothing matches when there is still nothing there, null against null.
    return stage.objectAt(contact.last) == target.get() ||
           (barelyMoved && stage.objectAt(contact.start) == target.get());
}

void Pointers::showPressed(const Contact& contact, bool pressed) {
    if (const auto target = contact.target.lock()) {
        target->setPressed(pressed);
    }
}

void Pointers::record(Contact& contact) const {
    contact.trail.push_back({clock.now(), contact.last.y});
    // The sample just added is fresh and stays, so `flingSpeed` finds a front and a back.
    while (clock.now() - contact.trail.front().time > FlingWindow) {
        contact.trail.pop_front();
    }
}

double Pointers::flingSpeed(const Contact& contact) {
    const Sample& first = contact.trail.front();
    const Sample& last = contact.trail.back();
    const std::chrono::duration<double> elapsed = last.time - first.time;
    // From y 600 to 540 in 0.05 s gives 60 / 0.05 = 1200, positive towards the end. A lone sample
    // has no elapsed time and gives 0.
    return elapsed.count() > 0 ? (first.y - last.y) / elapsed.count() : 0;
}

} // namespace platform
