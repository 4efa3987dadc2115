#pragma once

#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/Geometry.h"

#include <memory>

namespace platform {

class Canvas;
class Container;

/// A node of the display list, always made with `std::make_shared`. Its container keeps it alive; whoever
/// wants to put it back after a removal keeps a pointer of their own.
///
/// While an object's tap handler, key handler or slide completion runs, the display list holds on to the
/// object and to all that contained it. A handler may therefore drop the very dialog that it runs in.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    /// The top-left corner, within the parent.
    Point position() const { return place; }
    int x() const { return place.x; }
    int y() const { return place.y; }

    /// Placing an object by hand cancels its slide.
    void setPosition(Point point);
    void setY(int newY) { setPosition({place.x, newY}); }

    /// Moves y to `targetY` at constant speed, taking over from a slide that is under way. Only a slide
    /// that arrives calls its completion.
    void slideTo(int targetY, Duration duration, Handler completion = {});
    void cancelSlide();
    bool sliding() const { return slide != nullptr; }
    bool slidingTo(int targetY) const;

    /// An invisible object is not drawn and takes no taps, and neither do its children.
    bool visible() const { return shown; }
    void setVisible(bool isVisible);

    Container* parent() const { return owner; }
    /// Does nothing when there is no parent.
    void removeFromParent();

    /// Replaces the tap handler.
    void onTap(Handler handler);
    /// Replaces the handler of the key presses that come while this object has the focus.
    void onKeyDown(std::function<void(KeyEvent&)> handler);

    /// The topmost object here that takes a tap at `point`, given in the parent's coordinates.
    DisplayObject* objectAt(Point point);
    void render(Canvas& canvas);

protected:
    /// Draws the object in its own coordinates.
    virtual void draw(Canvas& canvas) = 0;
    /// Like `objectAt`, in the object's own coordinates. By default taps pass through.
    virtual DisplayObject* hitTest(Point point);

    virtual void tapped();
    virtual void setPressed(bool /*isPressed*/) {}
    virtual bool takesFocus() const { return false; }
    bool hasTapHandler() const { return tapHandler != nullptr; }

    /// Asks for a new frame, if the object is to be seen.
    virtual void changed();

private:
    friend class Container;
    friend class Pointers;
    friend class Stage;

    struct Slide;

    void moveTo(Point point);
    void finishSlide();
    void deliverTap();
    void deliverKey(KeyEvent& event);
    /// This object and all that contain it.
    std::vector<std::shared_ptr<DisplayObject>> keepAlive();

    Point place;
    bool shown = true;
    Container* owner = nullptr;
    std::unique_ptr<Slide> slide;
    Handler tapHandler;
    std::function<void(KeyEvent&)> keyHandler;
};

} // namespace platform
