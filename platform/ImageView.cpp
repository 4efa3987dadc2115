/*
 * Shows a picture, given directly or loaded by name, beneath its own shapes and children.
 */
#include "platform/ImageView.h"

#include "platform/Canvas.h"

namespace platform {

void ImageView::setImage(const std::string& name) {
    loader.load(name, [this](const ImagePtr& loaded) { setImage(loaded); });
}

void ImageView::setImage(ImagePtr source) {
    // Otherwise a load still pending would later replace this picture.
    loader.cancel();
    picture = std::move(source);
    changed();
}

void ImageView::draw(Canvas& canvas) {
    if (picture) {
        canvas.draw(picture, 0);
    }
    Component::draw(canvas);
}

} // namespace platform
