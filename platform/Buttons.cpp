/*
 * Draws push buttons, labelled buttons and radio buttons, and reacts to their taps. Setters change
 * a flag or format and invalidate; the later redraw asks state() which face and text format to
 * use. Each redraw runs its base class's first, so a radio button's dial lies over the button's
 * face.
 */
#include "platform/Buttons.h"

namespace platform {

namespace {

constexpr Color Accent = Color::rgb(0x2F6F9F);
constexpr Color PlainFace = Color::rgb(0xFCFCFA);
constexpr int CornerRadius = 22;
constexpr int RimWidth = 4;

constexpr int DialInset = 26;
constexpr int DialSize = 44;

Color faceColor(Button::State state) {
    switch (state) {
    case Button::State::Pressed: return Color::rgb(0xA9CBE6);
    case Button::State::Selected: return Color::rgb(0xD9EAF7);
    case Button::State::Disabled: return Color::rgb(0xD8DADC);
    case Button::State::Normal: break;
    }
    return PlainFace;
}

// Half the width as corner radius turns a square area into a circle: 44 wide gives radius 22.
Box disc(Rect area, Color color) {
    return {area, color, area.width / 2};
}

} // namespace

Button::State Button::state() const {
    // Disabled outranks pressed, and pressed outranks selected.
    if (!enabled) {
        return State::Disabled;
    }
    if (pressed) {
        return State::Pressed;
    }
    return looksSelected() ? State::Selected : State::Normal;
}

void Button::setEnabled(bool isEnabled) {
    enabled = isEnabled;
    invalidate();
}

void Button::redraw() {
    paint(Box{localBounds(), Accent, CornerRadius});
    // Shrinking by the rim and taking it off the radius, 22 - 4 = 18, keeps the rim equally wide
    // round the corners.
    paint(Box{localBounds().grown(-RimWidth), faceColor(state()), CornerRadius - RimWidth});
}

void Button::tapped() {
    if (enabled) {
        Component::tapped();
    }
}

void Button::setPressed(bool isPressed) {
    if (std::exchange(pressed, isPressed) != isPressed) {
        invalidate();
    }
}

void LabelButton::setLabel(std::string text) {
    field->setText(std::move(text));
}

void LabelButton::setTextFormat(State buttonState, const TextFormat& format) {
    // The state's enumerator value is the index, so the array needs one entry per state, in the
    // enum's order.
    formats.at(static_cast<std::size_t>(buttonState)) = format;
    invalidate();
}

void LabelButton::setTextFormat(const TextFormat& format) {
    formats.fill(format);
    invalidate();
}

void LabelButton::redraw() {
    Button::redraw();
    field->setFormat(formats.at(static_cast<std::size_t>(state())));
    field->setWidth(width() - labelIndent());
    // The field's height is read only after its format and width are set, so that the centring
    // uses the present text layout.
    field->setPosition({labelIndent(), (height() - field->height()) / 2});
}

void RadioButton::setGroup(std::string name) {
    group = std::move(name);
}

void RadioButton::setSelected(bool isSelected) {
    // The loop also clears this button when it is listed, so the flag is set only afterwards. The
    // nested calls pass false and skip the loop, which ends the recursion.
    if (isSelected && parent()) {
        for (const Child& sibling : parent()->children()) {
            auto* other = dynamic_cast<RadioButton*>(sibling.get());
            if (other && other->group == group) {
                other->setSelected(false);
            }
        }
    }
    chosen = isSelected;
    invalidate();
}

int RadioButton::labelIndent() const {
    return DialSize + DialInset / 2;
}

void RadioButton::redraw() {
    LabelButton::redraw();
    const Rect dial{DialInset, (height() - DialSize) / 2, DialSize, DialSize};
    paint(disc(dial, Accent));
    paint(disc(dial.grown(-4), PlainFace));
    if (chosen) {
        paint(disc(dial.grown(-10), Accent));
    }
}

void RadioButton::tapped() {
    // Selection comes before the tap handler, which therefore already sees the new choice.
    if (state() != State::Disabled) {
        setSelected(true);
    }
    LabelButton::tapped();
}

} // namespace platform
