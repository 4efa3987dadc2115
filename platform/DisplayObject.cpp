/*
 * Implements what all display objects share: place, visibility, slides, taps and keys. Requests
 * for a frame climb from owner to owner, while drawing and hit testing come down, shifting the
 * origin by each object's place. A slide runs on two timers, one that moves the object and one
 * that ends the slide.
 */
#include "platform/DisplayObject.h"

#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/Container.h"
#include "platform/Timer.h"

#include <cassert>
#include <utility>

namespace platform {

// The timers' handlers refer to this slide and its object, so it must stay at one address;
// destroying it is how a slide is cancelled.
struct DisplayObject::Slide {
    Slide(DisplayObject& object, int toY, Duration length, Handler onArrival)
        : fromY(object.y()), targetY(toY), duration(length), completion(std::move(onArrival)),
          frames(Timer::Mode::Repeating, FrameInterval,
                 [this, &object] {
                     object.moveTo({object.x(), currentY()});
                 }),
          arrival(Timer::Mode::Once, length, [&object] { object.finishSlide(); }) {
        frames.start();
        arrival.start();
    }

    int currentY() const {
        // Capped so that a late frame cannot overshoot.
        const Duration elapsed = std::min(Application::current().clock.now() - began, duration);
        // From 100 to 300 in 1000 ms, 250 ms gives 100 + 200 * 250 / 1000 = 150.
        return fromY + static_cast<int>((targetY - fromY) * elapsed / duration);
    }

    int fromY;
    int targetY;
    Duration began = Application::current().clock.now();
    Duration duration;
    Handler completion;
    Timer frames;
    Timer arrival;
};

DisplayObject::DisplayObject() = default;
// Defined here because destroying the slide needs its complete type.
DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(Point point) {
    cancelSlide();
    moveTo(point);
}

// Moves without cancelling the slide, which is why the slide's own frames use it instead of
// setPosition().
void DisplayObject::moveTo(Point point) {
    if (std::exchange(place, point) != point) {
        changed();
    }
}

void DisplayObject::slideTo(int targetY, Duration duration, Handler completion) {
    assert(duration > Duration::zero());
    // The new slide reads the present y as its start before it replaces the old one, whose
    // completion is dropped uncalled.
    slide = std::make_unique<Slide>(*this, targetY, duration, std::move(completion));
}

void DisplayObject::cancelSlide() {
    slide.reset();
}

bool DisplayObject::slidingTo(int targetY) const {
    return slide && slide->targetY == targetY;
}

void DisplayObject::finishSlide() {
    // Taken out first, because setY() cancels the slide and destroys it along with its handler.
    // That also leaves the completion free to start another slide.
    const Handler completion = std::move(slide->completion);
    setY(slide->targetY);
    if (completion) {
        const auto alive = keepAlive();
        completion();
    }
}

void DisplayObject::setVisible(bool isVisible) {
    if (std::exchange(shown, isVisible) != isVisible && owner) {
        // The owner is asked directly, since changed() stays silent for an object that has just
        // been hidden.
        owner->changed();
    }
}

void DisplayObject::removeFromParent() {
    if (owner) {
        owner->removeChild(*this);
    }
}

void DisplayObject::onTap(Handler handler) {
    tapHandler = std::move(handler);
}

void DisplayObject::onKeyDown(std::function<void(KeyEvent&)> handler) {
    keyHandler = std::move(handler);
}

DisplayObject* DisplayObject::objectAt(Point point) {
    return shown ? hitTest(point - place) : nullptr;
}

void DisplayObject::render(Canvas& canvas) {
    if (shown) {
        canvas.push(place);
        draw(canvas);
        canvas.pop();
    }
}

DisplayObject* DisplayObject::hitTest(Point /*point*/) {
    return nullptr;
}

void DisplayObject::changed() {
    // A hidden object anywhere on the way up stops the request.
    if (shown && owner) {
        owner->changed();
    }
}

void DisplayObject::tapped() {
    // A copy, since the handler may replace itself.
    if (const Handler handler = tapHandler) {
        handler();
    }
}

void DisplayObject::deliverTap() {
    // Holds the whole chain of parents until the handler returns, even if it removes them.
    const auto alive = keepAlive();
    tapped();
}

void DisplayObject::deliverKey(KeyEvent& event) {
    const auto alive = keepAlive();
    if (const auto handler = keyHandler) {
        handler(event);
    }
}

std::vector<std::shared_ptr<DisplayObject>> DisplayObject::keepAlive() {
    std::vector<std::shared_ptr<DisplayObject>> chain;
    for (DisplayObject* object = this; object; object = object->owner) {
        // Empty for the stage, which outlives every handler anyway.
        chain.push_back(object->weak_from_this().lock());
    }
    return chain;
}

} // namespace platform
