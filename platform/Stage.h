#pragma once

#include "platform/Container.h"
#include "platform/Signal.h"

namespace platform {

/// The root of the display list: a fixed area that the window scales to fit.
class Stage : public Container {
public:
    /// Every tap, after the control under it has had its turn.
    Signal<const TapEvent&> taps;
    Signal<const SwipeEvent&> swipes;
    /// The key presses that the focused control has not dealt with.
    Signal<KeyEvent&> keys;

    void tap(DisplayObject* target, Point point);
    void keyDown(int keyCode);

    /// The button tapped last, for as long as it is on the stage.
    std::shared_ptr<DisplayObject> focus() const;

    /// Whether anything to be seen has changed since the stage was last drawn.
    bool needsFrame() const { return dirty; }

protected:
    void draw(Canvas& canvas) override;
    DisplayObject* hitTest(Point point) override;
    void changed() override { dirty = true; }

private:
    std::weak_ptr<DisplayObject> focused;
    bool dirty = true;
};

} // namespace platform
