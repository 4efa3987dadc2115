#pragma once

#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {

/// Where the stage lies in a window: scaled to fit and centred.
class Viewport {
public:
    explicit Viewport(Size window)
        : factor(std::min(std::max(window.width, 1) / double{StageWidth},
                          std::max(window.height, 1) / double{StageHeight})) {
        stage.width = scaled(StageWidth);
        stage.height = scaled(StageHeight);
        stage.x = (window.width - stage.width) / 2;
        stage.y = (window.height - stage.height) / 2;
    }

    /// Window pixels to a stage pixel.
    double scale() const { return factor; }
    int scaled(int length) const { return static_cast<int>(std::lround(length * factor)); }

    /// The stage, in window pixels.
    Rect area() const { return stage; }

    /// A point in the margin comes out beyond the stage.
    Point toStage(double windowX, double windowY) const {
        return {static_cast<int>(std::floor((windowX - stage.x) / factor)),
                static_cast<int>(std::floor((windowY - stage.y) / factor))};
    }

private:
    double factor;
    Rect stage;
};

} // namespace platform
