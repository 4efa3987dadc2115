#pragma once

#include "platform/Component.h"
#include "platform/TextField.h"

#include <array>

namespace platform {

/// A push button. A tap gives it the focus.
class Button : public Component {
public:
    enum class State { Normal, Pressed, Selected, Disabled };

    State state() const;
    /// A disabled button still shields what lies beneath it.
    void setEnabled(bool isEnabled);

protected:
    virtual bool looksSelected() const { return false; }

    void redraw() override;
    void tapped() override;
    void setPressed(bool isPressed) override;
    bool takesFocus() const override { return enabled; }

private:
    bool pressed = false;
    bool enabled = true;
};

class LabelButton : public Button {
public:
    const std::string& label() const { return field->text(); }
    void setLabel(std::string text);

    void setTextFormat(State buttonState, const TextFormat& format);
    /// One format for all four states.
    void setTextFormat(const TextFormat& format);

protected:
    /// Room to leave free to the left of the label.
    virtual int labelIndent() const { return 0; }

    void redraw() override;

private:
    std::shared_ptr<TextField> field = add<TextField>();
    std::array<TextFormat, 4> formats;
};

/// Of the radio buttons that share a parent and a group name, at most one is selected.
class RadioButton : public LabelButton {
public:
    void setGroup(std::string name);

    bool selected() const { return chosen; }
    void setSelected(bool isSelected);

protected:
    bool looksSelected() const override { return chosen; }
    int labelIndent() const override;

    void redraw() override;
    void tapped() override;

private:
    std::string group;
    bool chosen = false;
};

} // namespace platform
