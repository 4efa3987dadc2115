#pragma once

#include "platform/Component.h"
#include "platform/ImageLoader.h"

namespace platform {

/// Shows an image at its own size, from the view's top-left corner.
class ImageView : public Component {
public:
    /// Shows the file once it has loaded.
    void setImage(const std::string& name);
    void setImage(ImagePtr source);
    const ImagePtr& image() const { return picture; }

protected:
    void draw(Canvas& canvas) override;

private:
    ImageLoader loader;
    ImagePtr picture;
};

} // namespace platform
