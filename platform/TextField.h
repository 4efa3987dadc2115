#pragma once

#include "platform/DisplayObject.h"
#include "platform/TextFormat.h"

#include <string>

namespace platform {

/// Text aligned within a width. Lines break at line breaks and nowhere else. Taps pass through it.
class TextField : public DisplayObject {
public:
    TextField() = default;
    TextField(std::string text, const TextFormat& format, Point topLeft, int width);

    const std::string& text() const { return content; }
    void setText(std::string text);

    const TextFormat& format() const { return style; }
    void setFormat(const TextFormat& format);

    int width() const { return fieldWidth; }
    void setWidth(int width);
    int height() const;

protected:
    void draw(Canvas& canvas) override;

private:
    std::string content;
    TextFormat style;
    int fieldWidth = 0;
};

} // namespace platform
