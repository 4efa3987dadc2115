#pragma once

#include "platform/Component.h"
#include "platform/Timer.h"

#include <cstdint>

namespace platform {

/// A vertical window onto one component. It follows a drag, coasts after a fling and takes the wheel.
class ScrollPane : public Component {
public:
    /// Replaces the content, or with nothing drops it.
    void setContent(std::shared_ptr<Component> newContent);

    /// The content's y that stands at the pane's top edge.
    int scrollPosition() const { return content ? -content->y() : 0; }
    /// Clamps the position to the content, and stops any coasting.
    void setScrollPosition(std::int64_t position);
    void scrollBy(int distance) { setScrollPosition(std::int64_t{scrollPosition()} + distance); }

    /// Coasts on from a speed in pixels a second, positive towards the end of the content.
    void fling(double speed);
    bool coasting() const { return coastFrames.running(); }
    void stopCoasting() { coastFrames.stop(); }

protected:
    void draw(Canvas& canvas) override;
    DisplayObject* hitTest(Point point) override;

private:
    /// Returns whether the position lay within the content.
    bool place(std::int64_t position);
    void coast();

    std::shared_ptr<Component> content;
    double coastSpeed = 0;
    Timer coastFrames{Timer::Mode::Repeating, FrameInterval, [this] { coast(); }};
};

} // namespace platform
