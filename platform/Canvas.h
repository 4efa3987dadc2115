#pragma once

#include "platform/Image.h"
#include "platform/Shapes.h"
#include "platform/TextFormat.h"

#include <string>

namespace platform {

/// What the display list draws on. Everything is in stage pixels from the current origin.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// Moves the origin until the matching `pop`.
    virtual void push(Point offset) = 0;
    virtual void pop() = 0;
    /// Hides what falls outside `area`, until the `pop` that matches the last `push`.
    virtual void clip(Rect area) = 0;

    virtual void draw(const Box& box) = 0;
    virtual void draw(const Path& path) = 0;
    /// Draws the image with its top-left corner on the origin, turned clockwise about that corner.
    virtual void draw(const ImagePtr& image, int degrees) = 0;
    /// Draws one line of text, aligned within `area`.
    virtual void draw(const std::string& line, const TextFormat& format, Rect area) = 0;
};

} // namespace platform
