/*
 * Text is kept as one string and split at line breaks when drawn or measured; each setter reports
 * a change so that the field is redrawn.
 */
#include "platform/TextField.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <utility>

namespace platform {

TextField::TextField(std::string text, const TextFormat& format, Point topLeft, int width)
    : content(std::move(text)), style(format), fieldWidth(width) {
    setPosition(topLeft);
}

void TextField::setText(std::string text) {
    content = std::move(text);
    changed();
}

void TextField::setFormat(const TextFormat& format) {
    style = format;
    changed();
}

void TextField::setWidth(int width) {
    fieldWidth = width;
    changed();
}

int TextField::height() const {
    // Two lines at size 40 take 2 * 56 = 112; empty text still counts as one line.
    return (static_cast<int>(std::ranges::count(content, '\n')) + 1) * style.lineHeight();
}

void TextField::draw(Canvas& canvas) {
    Rect area{0, 0, fieldWidth, style.lineHeight()};
    // The area moves down for blank lines too, though nothing is drawn for them.
    for (std::size_t begin = 0; begin < content.size(); area.y += area.height) {
        const std::size_t end = std::min(content.find('\n', begin), content.size());
        if (end > begin) {
            canvas.draw(content.substr(begin, end - begin), style, area);
        }
        begin = end + 1;
    }
}

} // namespace platform
