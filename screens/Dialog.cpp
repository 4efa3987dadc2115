/*
 * Builds a dialog as a stack of rows. The constructor lays the title as the first row, and derived
 * dialogs then add body text, lines and buttons in the order in which they are to appear, from top
 * to bottom. Each of those calls ends in addRow, which grows the panel and moves the rows already
 * there, so the final height need not be known beforehand.
 */
#include "screens/Dialog.h"

#include "screens/KeyBoardButtons.h"
#include "screens/Palette.h"

using namespace platform;

namespace {

constexpr int BackdropOverhang = 200;
constexpr int PanelRadius = 36;
/// A little above the middle of the stage, where the eye expects the middle to be.
constexpr int PanelCentreY = 510;
/// Less at the top, where the title's line brings some room of its own.
constexpr int TopPadding = 40;
constexpr int BottomPadding = 60;
constexpr int Gap = 24;
constexpr Size ButtonSize{480, 100};

} // namespace

Dialog::Dialog(std::string title, const TextFormat& titleFormat, int width)
    : panel{(StageWidth - width) / 2, 0, width, 0} {
    setSize(StageArea.size());
    titleText = addText(std::move(title), titleFormat);
    addRow(*titleText, titleText->height(), TopPadding);
}

void Dialog::addBody(std::string text) {
    const auto body = addText(std::move(text), myFormat);
    addRow(*body, body->height() + Gap / 2, Gap);
}

void Dialog::addLineAsButton(std::string text) {
    const auto line = addText(std::move(text), myFormat);
    const int inset = (ButtonSize.height - line->height()) / 2;
    addRow(*line, ButtonSize.height - inset, Gap + inset);
}

void Dialog::addButton(std::string label, Handler handler) {
    const auto button = add<KeyBoardLabelButton>();
    button->setLabel(std::move(label));
    button->setTextFormat(myFormat);
    button->setBounds({(StageWidth - ButtonSize.width) / 2, 0, ButtonSize.width, ButtonSize.height});
    button->onTap(std::move(handler));
    addRow(*button, ButtonSize.height, Gap);
}

std::shared_ptr<TextField> Dialog::addText(std::string text, const TextFormat& format) {
    return add<TextField>(std::move(text), format, Point{panel.x, 0}, panel.width);
}

void Dialog::addRow(DisplayObject& object, int height, int gapAbove) {
    rows.push_back({&object, rowsBottom + gapAbove});
    rowsBottom += gapAbove + height;

    panel.height = rowsBottom + BottomPadding;
    panel.y = PanelCentreY - panel.height / 2;
    // The panel grows upwards as well as down, so the earlier rows must move too. At a height of
    // 400 its top is at 310, at 520 it is at 250.
    for (const Row& row : rows) {
        row.object->setY(panel.y + row.top);
    }
    invalidate();
}

void Dialog::redraw() {
    paint(Box{StageArea.grown(BackdropOverhang), palette::DialogBackdrop});
    paint(Box{panel, palette::DialogPanel, PanelRadius});
}
