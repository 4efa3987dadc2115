#pragma once

#include "platform/Geometry.h"

#include <memory>

namespace platform {

/// A decoded picture. The device that decoded it keeps the pixels in a subclass of its own.
class Image {
public:
    explicit Image(Size stageSize) : size(stageSize) {}
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;
    virtual ~Image() = default;

    /// In stage pixels, whatever the resolution of the file.
    const Size size;
};

/// Empty while an image has not loaded, and for good when it could not be.
using ImagePtr = std::shared_ptr<const Image>;

/// The upright box around a picture that is turned clockwise about its top-left corner, measured from
/// that corner and rounded outward.
Rect rotatedBounds(Size size, int degrees);

} // namespace platform
