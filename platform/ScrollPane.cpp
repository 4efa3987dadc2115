#include "platform/ScrollPane.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// In pixels a second. Below the slowest, a frame would move the content by less than a pixel.
constexpr double SlowestCoast = 60;
constexpr double FastestCoast = 9000;
/// The share of its speed that coasting keeps from one frame to the next.
constexpr double Glide = 0.955;

} // namespace

void ScrollPane::setContent(std::shared_ptr<Component> newContent) {
    removeChildren();
    content = std::move(newContent);
    if (content) {
        addChild(content);
    }
    setScrollPosition(0);
}

void ScrollPane::setScrollPosition(std::int64_t position) {
    stopCoasting();
    place(position);
}

void ScrollPane::fling(double speed) {
    coastSpeed = std::clamp(speed, -FastestCoast, FastestCoast);
    if (std::abs(coastSpeed) >= SlowestCoast) {
        coastFrames.start();
    }
}

bool ScrollPane::place(std::int64_t position) {
    if (!content) {
        return false;
    }
    const auto clamped = std::clamp<std::int64_t>(position, 0, std::max(0, content->height() - height()));
    content->setY(-static_cast<int>(clamped));
    return clamped == position;
}

void ScrollPane::coast() {
    const double distance = coastSpeed * std::chrono::duration<double>(FrameInterval).count();
    coastSpeed *= Glide;
    if (!place(scrollPosition() + std::lround(distance)) || std::abs(coastSpeed) < SlowestCoast) {
        stopCoasting();
    }
}

void ScrollPane::draw(Canvas& canvas) {
    canvas.clip(localBounds());
    Component::draw(canvas);
}

DisplayObject* ScrollPane::hitTest(Point point) {
    if (!localBounds().contains(point)) {
        return nullptr;
    }
    DisplayObject* hit = Component::hitTest(point);
    return hit ? hit : this;
}

} // namespace platform
