#pragma once

#include "screens/KeyBoardButtons.h"

/// A full-screen page with a Resume Game button at the bottom. The controller slides it in and out.
class SubScreen : public platform::Component {
public:
    explicit SubScreen(platform::Handler endFunc);

    const platform::TextFormat bottomButtonFormat{.size = 44};
    std::shared_ptr<KeyBoardLabelButton> doneButton;

protected:
    void formatBottomButton(KeyBoardLabelButton& b) const { b.setTextFormat(bottomButtonFormat); }

    /// Adds a button to the column at the bottom; row 0 is the lowest.
    std::shared_ptr<KeyBoardLabelButton> addBottomButton(int row, std::string label,
                                                         platform::Handler handler);
    /// Adds a line of text, centred across the page.
    std::shared_ptr<platform::TextField> addLine(std::string text, int size, int top);

    void redraw() override;
};
