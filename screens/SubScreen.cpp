/*
 * Gives a page its plain background, its Resume Game button and the helpers with which derived
 * pages add lines of text and further buttons. The Resume Game button takes row 0, so a derived
 * page starts its own at row 1.
 */
#include "screens/SubScreen.h"

#include "screens/Palette.h"
#include "texts/Lang.h"

using namespace platform;

namespace {
constexpr Size ButtonSize{520, 100};
constexpr int BottomMargin = 20;
constexpr int ButtonGap = 10;
constexpr Rect Backdrop{-100, -100, 1900, 1200};
} // namespace

SubScreen::SubScreen(Handler endFunc) {
    setSize(StageArea.size());
    doneButton = addBottomButton(0, Lang::ResumeGame(), std::move(endFunc));
}

std::shared_ptr<KeyBoardLabelButton> SubScreen::addBottomButton(int row, std::string label, Handler handler) {
    // Row 0 ends 20 above the foot of the stage, and each further row stands 110 higher, so the
    // top of row 1 is 230 above the foot.
    const int top = StageHeight - BottomMargin - ButtonSize.height - row * (ButtonSize.height + ButtonGap);
    auto button = add<KeyBoardLabelButton>();
    button->setBounds({(StageWidth - ButtonSize.width) / 2, top, ButtonSize.width, ButtonSize.height});
    button->setLabel(std::move(label));
    button->onTap(std::move(handler));
    formatBottomButton(*button);
    return button;
}

std::shared_ptr<TextField> SubScreen::addLine(std::string text, int size, int top) {
    return add<TextField>(std::move(text), TextFormat{.size = size}, Point{0, top}, StageWidth);
}

void SubScreen::redraw() {
    paint(Box{Backdrop, palette::Page});
}
