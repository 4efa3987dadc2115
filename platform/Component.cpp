/*
 * Keeps a component's painted shapes between frames. Invalidating only clears a flag and asks for
 * a frame; the next draw or hit test then rebuilds the shapes through redraw().
 */
#include "platform/Component.h"

#include "platform/Canvas.h"

#include <algorithm>

namespace platform {

void Component::setSize(Size size) {
    extent = size;
    invalidate();
}

void Component::setBounds(Rect bounds) {
    setPosition(bounds.topLeft());
    setSize(bounds.size());
}

void Component::invalidate() {
    valid = false;
    changed();
}

void Component::paint(Shape shape) {
    shapes.push_back(std::move(shape));
}

void Component::validate() {
    // The flag is set before redraw() runs, so an invalidate() from within it still counts next
    // time.
    if (!std::exchange(valid, true)) {
        shapes.clear();
        redraw();
    }
}

void Component::draw(Canvas& canvas) {
    validate();
    for (const Shape& shape : shapes) {
        std::visit([&canvas](const auto& form) { canvas.draw(form); }, shape);
    }
    Container::draw(canvas);
}

DisplayObject* Component::hitTest(Point point) {
    validate();
    // Children lie above the shapes, so they get the tap first.
    if (DisplayObject* child = Container::hitTest(point)) {
        return child;
    }
    const bool onShape =
        std::ranges::any_of(shapes, [point](const Shape& shape) { return boundsOf(shape).contains(point); });
    return onShape || (hasTapHandler() && localBounds().contains(point)) ? this : nullptr;
}

} // namespace platform
