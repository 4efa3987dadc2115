#include "screens/LevelButton.h"

#include "game/Kessvale.h"
#include "screens/Palette.h"
#include "texts/Lang.h"

using namespace platform;

namespace {

/// How many levels are open beyond the count of wins, so that one hard level never bars the way.
constexpr int LevelsAhead = 5;

constexpr int Corner = 25;
constexpr int TitleTop = 148;
constexpr Point BadgePlace{44, 24};
constexpr Point LockPlace{40, 24};

} // namespace

LevelButton::LevelButton(int v)
    : value(v),
      title(add<TextField>(Lang::Level() + std::to_string(v), titleFormat, Point{0, TitleTop}, Side)) {
    setSize({Side, Side});
    if (value > Kessvale::winCount + LevelsAhead) {
        showIcon(lData, LockPlace);
        onTap([this] { lockClick(); });
        return;
    }
    if (Kessvale::levelsWon.at(static_cast<std::size_t>(value))) {
        showIcon(sData, BadgePlace);
    }
    onTap([this] { bClick(); });
}

void LevelButton::preload() {
    sData = lData = nullptr;
    sLoader.load("y60.png", imageLoaded1);
    lLoader.load("l.png", imageLoaded2);
}

void LevelButton::showIcon(const ImagePtr& image, Point corner) {
    iconImage = add<ImageView>();
    iconImage->setImage(image);
    iconImage->setPosition(corner);
}

void LevelButton::redraw() {
    // The gradient is light by the time that it reaches the black label.
    Path outline({Corner, 0}, {{0, Black}, {82, palette::LevelButtonFoot}});
    outline.lineTo({Side - Corner, 0}).curveTo({Side, 0}, {Side, Corner});
    outline.lineTo({Side, Side - Corner}).curveTo({Side, Side}, {Side - Corner, Side});
    outline.lineTo({Corner, Side}).curveTo({0, Side}, {0, Side - Corner});
    outline.lineTo({0, Corner}).curveTo({0, 0}, {Corner, 0});
    paint(std::move(outline));
}

void LevelButton::lockClick() const {
    Kessvale::self->lockedMessage(value);
}

void LevelButton::bClick() const {
    Kessvale& game = *Kessvale::self;
    // The last level's end dialog may be waiting beneath the list.
    game.closeDialogMainMenu();
    game.currentLevel = value;
    game.highScoreScreenDone();
    game.newGame(true);
}
