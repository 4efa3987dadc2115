/*
 * Tests what presses, moves and releases turn into: a tap on a button, a tap or swipe on the
 * stage, scrolling, or nothing. The base fixture writes button taps, stage taps and swipes to one
 * string as they happen, so an empty string means that none was reported. The scrolling fixture
 * puts the left button into a long pane, and the SDL one sends raw events through dispatch to
 * check that they reach the same buttons in stage coordinates.
 */
#include "platform/Buttons.h"
#include "platform/ScrollPane.h"
#include "platform/sdl/Input.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

/// Two neighbouring buttons, and watches on the stage.
struct Gestures : testing::Test, Driver {
    Gestures() {
        tapWatch.start(stage().taps);
        swipeWatch.start(stage().swipes);
        keyWatch.start(stage().keys);
    }

    std::shared_ptr<Button> addButton(Rect bounds, const std::string& name) {
        auto button = stage().add<Button>();
        button->setBounds(bounds);
        button->onTap([this, name] { log += name + ' '; });
        return button;
    }

    std::string log;
    Point lastTap;
    std::vector<int> keys;
    std::shared_ptr<Button> left = addButton({100, 100, 128, 128}, "left");
    std::shared_ptr<Button> right = addButton({228, 100, 128, 128}, "right");
    Watch<const TapEvent&> tapWatch{[this](const TapEvent& event) {
        log += "stage ";
        lastTap = event.position;
    }};
    Watch<const SwipeEvent&> swipeWatch{[this](const SwipeEvent& event) {
        log += "swipe" + std::to_string(event.offsetY) + '@' + std::to_string(event.stageY) + ' ';
    }};
    Watch<KeyEvent&> keyWatch{[this](KeyEvent& event) { keys.push_back(event.keyCode); }};
};

TEST_F(Gestures, DragIsATapASwipeOrNothing) {
    struct Case {
        Point from;
        Point to;
        const char* result;
    };
    // A button's tap is reported to the stage as well, after the button. Slipping 15 pixels from
    // left onto right still counts for left, while moving 150 gives nothing. The upward drag of
    // 110 begins and ends on the left button and yet is a swipe, logged with direction -1 and its
    // starting y of 220.
    for (const auto& [from, to, result] : {
             Case{{110, 110}, {220, 170}, "left stage "}, // drifts within the button
             Case{{220, 110}, {235, 110}, "left stage "}, // slips just over its edge
             Case{{150, 110}, {300, 110}, ""},            // ends on another
             Case{{150, 220}, {150, 110}, "swipe-1@220 "},
             Case{{900, 300}, {920, 900}, "swipe1@300 "},
             Case{{900, 300}, {900, 300}, "stage "},
         }) {
        log.clear();
        drag(from, to);
        EXPECT_EQ(log, result) << from.x << ',' << from.y << " to " << to.x << ',' << to.y;
    }
}

TEST_F(Gestures, ButtonLooksPressedOnlyWhileAReleaseWouldTapIt) {
    pointers().press(0, {150, 150});
    EXPECT_EQ(left->state(), Button::State::Pressed);
    pointers().move(0, {300, 150});
    EXPECT_EQ(left->state(), Button::State::Normal);
    pointers().move(0, {150, 150});
    EXPECT_EQ(left->state(), Button::State::Pressed);

    pointers().cancelAll();
    // The press was cancelled, so this release has nothing to complete, though it lands on the
    // button.
    pointers().release(0, {150, 150});
    EXPECT_EQ(left->state(), Button::State::Normal);
    EXPECT_EQ(log, "");
}

TEST_F(Gestures, PressComesToNothingWhenItsTargetIsCoveredOrGoneByTheRelease) {
    pointers().press(1, {150, 150});
    pointers().press(2, {300, 150});
    addButton({100, 100, 128, 128}, "cover");
    // Gives up the fixture's own reference too, so that the test does not keep the button alive
    // while pointer 2 is still down on it.
    std::exchange(right, nullptr)->removeFromParent();
    pointers().release(1, {150, 150});
    pointers().release(2, {300, 150});
    EXPECT_EQ(log, "");
}

/// A pane with 3000 pixels of content, the left button among them.
struct Scrolling : Gestures {
    Scrolling() {
        const auto content = std::make_shared<Component>();
        content->setSize({StageWidth, 3000});
        content->addChild(left);
        pane->setBounds(StageArea);
        pane->setContent(content);
    }

    std::shared_ptr<ScrollPane> pane = stage().add<ScrollPane>();
};

TEST_F(Scrolling, PositionIsClampedToTheContent) {
    pane->setScrollPosition(-470);
    EXPECT_EQ(pane->scrollPosition(), 0);
    // Cut to 32 bits this number would be 0, so the check also shows that large positions are not
    // truncated.
    pane->setScrollPosition(std::int64_t{1} << 40);
    EXPECT_EQ(pane->scrollPosition(), 3000 - StageHeight);
    pointers().wheel({500, 500}, -120);
    // The bottom is 3000 - 1080 = 1920, and the wheel takes 120 off.
    EXPECT_EQ(pane->scrollPosition(), 1800);
}

TEST_F(Scrolling, DragScrollsAndIsNoTapThoughItEndsOnTheSameButton) {
    drag({150, 220}, {150, 20}, 5s);
    wait(2s);
    // The first Slop pixels of a drag do not scroll. At 200 pixels in five seconds there is no
    // fling either, so the wait adds nothing.
    EXPECT_EQ(pane->scrollPosition(), 200 - Pointers::Slop);
    EXPECT_EQ(log, "");
}

TEST_F(Scrolling, FlingCoastsToRestAndCatchingItIsNoTap) {
    drag({800, 900}, {800, 700}, 100ms);
    const int released = pane->scrollPosition();
    wait(5s);
    EXPECT_GT(pane->scrollPosition(), released + 300);
    // Once the pane is at rest, nothing may stay scheduled on the clock.
    EXPECT_FALSE(application->clock.nextDeadline());

    drag({800, 700}, {800, 900}, 100ms);
    // Lands while the pane coasts back: it stops the motion and is not reported to the stage.
    tap(Point{800, 500});
    EXPECT_FALSE(pane->coasting());
    EXPECT_EQ(log, "");
}

/// The stage at half size, with a margin of 100 to its left and right.
struct SdlInput : Gestures {
    static constexpr Size WindowSize{1034, 540};

    void send(const SDL_Event& event) { sdl::dispatch(event, WindowSize, *application); }

    void click(int x, int y, Uint32 mouse = 0, Uint8 button = SDL_BUTTON_LEFT) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            // Values follow the field order of SDL's struct; the fourth is the id of the mouse, by
            // which SDL marks clicks that it made from touches.
            event.button = {type, 0, 0, mouse, button, 0, 1, 0, x, y};
            send(event);
        }
    }

    void touch(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        // SDL gives finger positions as fractions of the window, hence the divisions.
        event.tfinger = {type, 0, 1, finger, x / WindowSize.width, y / WindowSize.height, 0, 0, 1, 0};
        send(event);
    }

    void keyDown(SDL_Keycode symbol, Uint8 repeat = 0) {
        SDL_Event event{};
        event.key.type = SDL_KEYDOWN;
        event.key.keysym.sym = symbol;
        event.key.repeat = repeat;
        send(event);
    }
};

TEST_F(SdlInput, ClicksComeInStageCoordinatesAndThoseInTheMarginHitNothing) {
    click(175, 75);
    // (175 - 100) * 2 = 150 across and 75 * 2 = 150 down.
    EXPECT_EQ(lastTap, (Point{150, 150}));
    click(175, 75, 0, SDL_BUTTON_RIGHT);

    // Reaches past the left edge of the stage, so it would lie under window x 99, which is stage x
    // -2. The click there must miss it and be reported to the stage alone.
    addButton({-500, 0, 600, 600}, "overhang");
    click(99, 75);
    EXPECT_LT(lastTap.x, 0);
    EXPECT_EQ(log, "left stage stage ");
}

TEST_F(SdlInput, TwoFingersAreTwoTapsAndTheirEchoIsNone) {
    touch(SDL_FINGERDOWN, 0, 175, 75);
    touch(SDL_FINGERDOWN, 1, 250, 75);
    // The mouse click that SDL derives from the first finger; counting it would tap left twice.
    click(175, 75, SDL_TOUCH_MOUSEID);
    touch(SDL_FINGERUP, 0, 175, 75);
    touch(SDL_FINGERUP, 1, 250, 75);
    EXPECT_EQ(log, "left stage right stage ");
}

TEST_F(SdlInput, KeysAreTranslatedAndAutoRepeatIsIgnored) {
    for (const SDL_Keycode symbol :
         {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_MENU, SDLK_APPLICATION, SDLK_F10, SDLK_t, SDLK_b, SDLK_LSHIFT}) {
        keyDown(symbol);
        keyDown(symbol, 1);
    }
    // Escape and Back share a code, as do Menu, Application and F10. Letters come as upper-case
    // ASCII, and Shift gives nothing.
    EXPECT_THAT(keys, ElementsAre(16777238, 16777238, 16777234, 16777234, 16777234, 84, 66));
}

} // namespace
