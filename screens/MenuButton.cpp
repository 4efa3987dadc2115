/*
 * Lays out a menu button with an empty title and centres the icon across its width: (304 - 136) /
 * 2 puts it at 84.
 */
#include "screens/MenuButton.h"

using namespace platform;

namespace {
constexpr Rect Bounds{0, 6, 304, 240};
constexpr int IconTop = 22;
constexpr int TitleTop = 170;
} // namespace

MenuButton::MenuButton()
    : title(add<TextField>("", titleFormat, Point{0, TitleTop}, Bounds.width)), iconImage(add<ImageView>()) {
    setBounds(Bounds);
    iconImage->setPosition({(Bounds.width - IconSize) / 2, IconTop});
}
