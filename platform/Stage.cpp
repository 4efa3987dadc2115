/*
 * Taps and keys go to a control first and to the stage's signals afterwards.
 */
#include "platform/Stage.h"

#include "platform/Canvas.h"

namespace platform {

void Stage::tap(DisplayObject* target, Point point) {
    if (target) {
        if (target->takesFocus()) {
            // Set before delivery, so the tap's handler already finds the new focus.
            focused = target->weak_from_this();
        }
        target->deliverTap();
    }
    taps.emit({point});
}

void Stage::keyDown(int keyCode) {
    KeyEvent event{keyCode};
    if (const auto control = focus()) {
        control->deliverKey(event);
    }
    if (!event.defaultPrevented) {
        keys.emit(event);
    }
}

std::shared_ptr<DisplayObject> Stage::focus() const {
    auto control = focused.lock();
    // Being alive is not enough: a control taken off the stage may still be owned elsewhere.
    return control && contains(*control) ? control : nullptr;
}

void Stage::draw(Canvas& canvas) {
    canvas.clip(StageArea);
    Container::draw(canvas);
    // Last, because redraw steps lay out their children while they are drawn.
    dirty = false;
}

DisplayObject* Stage::hitTest(Point point) {
    return StageArea.contains(point) ? Container::hitTest(point) : nullptr;
}

} // namespace platform
