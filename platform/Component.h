#pragma once

#include "platform/Container.h"
#include "platform/Shapes.h"

namespace platform {

/// The base of the kit: a container with a size, which paints shapes beneath its children.
///
/// It takes the taps that fall on a shape, so a backdrop shields what lies beneath it. With a tap handler
/// it also takes those anywhere within its size.
class Component : public Container {
public:
    int width() const { return extent.width; }
    int height() const { return extent.height; }
    Rect localBounds() const { return {0, 0, extent.width, extent.height}; }

    void setSize(Size size);
    void setBounds(Rect bounds);

    /// Has the redraw step run before the component is next drawn or hit.
    void invalidate();

protected:
    /// The redraw step. It starts from a clean slate and calls `paint`.
    virtual void redraw() {}
    void paint(Shape shape);

    void draw(Canvas& canvas) override;
    DisplayObject* hitTest(Point point) override;

private:
    void validate();

    Size extent;
    std::vector<Shape> shapes;
    bool valid = false;
};

} // namespace platform
