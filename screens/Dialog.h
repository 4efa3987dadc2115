#pragma once

#include "platform/Component.h"
#include "platform/TextField.h"

#include <vector>

/// The look that all dialogs share: a backdrop that dims the stage and takes every tap, and a panel that
/// grows to hold a title and the rows added beneath it.
class Dialog : public platform::Component {
public:
    std::shared_ptr<platform::TextField> titleText;
    /// For everything but the title.
    const platform::TextFormat myFormat{.size = 40};

protected:
    static constexpr int StandardWidth = 1120;

    Dialog(std::string title, const platform::TextFormat& titleFormat, int width = StandardWidth);

    void addBody(std::string text);
    /// One line of text in the place that a button would take.
    void addLineAsButton(std::string text);
    void addButton(std::string label, platform::Handler handler);

    void redraw() override;

private:
    /// `top` is measured from the panel's top.
    struct Row {
        platform::DisplayObject* object;
        int top;
    };

    std::shared_ptr<platform::TextField> addText(std::string text, const platform::TextFormat& format);
    void addRow(platform::DisplayObject& object, int height, int gapAbove);

    platform::Rect panel;
    std::vector<Row> rows;
    int rowsBottom = 0;
};
