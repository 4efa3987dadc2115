/*
 * Draws a shared image at an angle and works out the box it then fills.
 */
#include "platform/Bitmap.h"

#include "platform/Canvas.h"

#include <utility>

namespace platform {

Bitmap::Bitmap(ImagePtr source) : picture(std::move(source)) {}

void Bitmap::setRotation(int degrees) {
    if (std::exchange(angle, degrees) != degrees) {
        changed();
    }
}

Rect Bitmap::bounds() const {
    // Turning about the top-left corner can shift the box, so its offset is added.
    const Rect box = rotatedBounds(imageSize(), angle);
    return {x() + box.x, y() + box.y, box.width, box.height};
}

void Bitmap::draw(Canvas& canvas) {
    if (picture) {
        canvas.draw(picture, angle);
    }
}

} // namespace platform
