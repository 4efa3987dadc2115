#pragma once

#include "platform/DisplayObject.h"
#include "platform/Image.h"

namespace platform {

/// Shows a shared image, or nothing when it has none. Taps pass through it.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(ImagePtr source);

    const ImagePtr& image() const { return picture; }
    Size imageSize() const { return picture ? picture->size : Size{}; }

    /// In degrees, clockwise about the top-left corner.
    int rotation() const { return angle; }
    void setRotation(int degrees);

    /// The upright box around the bitmap as it is turned, within the parent.
    Rect bounds() const;

protected:
    void draw(Canvas& canvas) override;

private:
    ImagePtr picture;
    int angle = 0;
};

} // namespace platform
