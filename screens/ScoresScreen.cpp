/*
 * Lays out the level buttons in rows of seven and sizes the list to end one margin below the last
 * row.
 */
#include "screens/ScoresScreen.h"

#include "game/Kessvale.h"
#include "screens/LevelButton.h"
#include "screens/Palette.h"

using namespace platform;

namespace {

constexpr int Columns = 7;
constexpr Point Margin{36, 28};
constexpr Point Pitch{232, 234};
/// Far taller than the list, so that nothing beneath it ever shows through.
constexpr Rect Backdrop{0, -800, StageWidth, 9000};

// Levels count from 1, places from 0: level 9 is in column 1 of row 1, at 36 + 232 = 268 across
// and 28 + 234 = 262 down.
Point placeOf(int level) {
    return Margin + Point{Pitch.x * ((level - 1) % Columns), Pitch.y * ((level - 1) / Columns)};
}

} // namespace

ScoresScreen::ScoresScreen() {
    for (int level = 1; level <= Kessvale::MAXLEVEL; ++level) {
        add<LevelButton>(level)->setPosition(placeOf(level));
    }
    setSize({StageWidth, placeOf(Kessvale::MAXLEVEL).y + LevelButton::Side + Margin.y});
}

void ScoresScreen::redraw() {
    paint(Box{Backdrop, palette::Page});
}
