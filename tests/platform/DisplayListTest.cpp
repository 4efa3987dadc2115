/*
 * Tests the tree of components on the stage without a window: which control gets a tap or a key,
 * when a new frame is due, how images arrive and what bounds a turned picture has. Buttons made by
 * addButton write their name to a log, which several tests read to see who was called and in what
 * order. Taking a look at the stage uses up the need for a frame, so a test looks first and then
 * makes its change.
 */
#include "platform/Bitmap.h"
#include "platform/Buttons.h"
#include "platform/ImageView.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>

using namespace platform;
using testing::ElementsAre;

namespace {

struct DisplayList : testing::Test, Driver {
    template <typename T = Button>
    std::shared_ptr<T> addButton(Container& parent, Rect bounds, const std::string& name) {
        auto button = parent.add<T>();
        button->setBounds(bounds);
        button->onTap([this, name] { log.push_back(name); });
        return button;
    }

    std::vector<std::string> log;
};

TEST_F(DisplayList, TapGoesToTheTopmostVisibleControlThroughPicturesAndLabels) {
    const auto lower = addButton(stage(), {0, 0, 100, 100}, "lower");
    const auto upper = addButton(stage(), {0, 0, 100, 100}, "upper");
    stage().add<Bitmap>(application->image("tt.png"));
    stage().add<TextField>("label", TextFormat{}, Point{}, 100);
    stage().add<ImageView>()->setImage(application->image("1.png"));

    tap(Point{10, 10});
    // Upper is already on the stage; adding it again moves it under lower.
    stage().addChildBelow(upper, *lower);
    tap(Point{10, 10});
    lower->setVisible(false);
    tap(Point{10, 10});
    upper->setEnabled(false);
    stage().addChildAtBottom(lower);
    lower->setVisible(true);
    // Upper now lies on top but is disabled: it still keeps the tap from lower, so the log stays
    // at three.
    tap(Point{10, 10});
    EXPECT_THAT(log, ElementsAre("upper", "lower", "upper"));
}

TEST_F(DisplayList, HandlerMayDropTheDialogThatItRunsIn) {
    const std::weak_ptr dialog = stage().add<Component>();
    // This onTap replaces the handler from addButton, hence the single log entry. The captured
    // string is too long for a small-string buffer, so a handler freed while it runs is likelier
    // to show.
    addButton(*dialog.lock(), {0, 0, 100, 100}, "")->onTap([&, word = std::string(100, 'x')] {
        stage().removeChildren();
        // The test holds only a weak reference, so whoever delivers the tap must keep the dialog
        // alive until the handler returns.
        EXPECT_FALSE(dialog.expired());
        log.push_back(word);
    });
    tap(Point{10, 10});
    EXPECT_EQ(log.size(), 1U);
    EXPECT_TRUE(dialog.expired());
    EXPECT_FALSE(stage().focus());
}

TEST_F(DisplayList, BoundsFollowTheRotationAboutTheTopLeftCorner) {
    const auto bitmap = stage().add<Bitmap>(application->image("tt.png"));
    bitmap->setPosition({100, 200});
    // Bounds are rounded outwards. At 45 degrees the corners reach from 75.96 to 142.43 across and
    // down to 266.47, which gives 75 to 143 and 200 to 267.
    for (const auto& [degrees, bounds] : {std::pair{0, Rect{100, 200, 60, 34}},
                                          {90, {66, 200, 34, 60}},
                                          {180, {40, 166, 60, 34}},
                                          {-90, {100, 140, 34, 60}},
                                          {45, {75, 200, 68, 67}}}) {
        bitmap->setRotation(degrees);
        EXPECT_EQ(bitmap->bounds(), bounds) << degrees;
    }
}

TEST_F(DisplayList, OnlyAChangeThatCanBeSeenAsksForAFrame) {
    const auto shown = addButton<LabelButton>(stage(), {0, 0, 100, 100}, "");
    const auto hidden = stage().add<Component>();
    hidden->setVisible(false);
    look();

    // Nothing here shows: the parent is hidden, y is already 0, and the pointer moves without
    // being pressed.
    hidden->add<TextField>()->setText("unseen");
    shown->setY(0);
    pointers().move(0, {10, 10});
    EXPECT_FALSE(stage().needsFrame());

    // The order matters: hiding counts as a change only because the step before it made the
    // component visible.
    for (const Handler& change :
         std::vector<Handler>{[&] { shown->setLabel("new"); },
                              [&] {
                                  pointers().press(0, {10, 10});
                              },
                              [&] { hidden->setVisible(true); }, [&] { hidden->setVisible(false); },
                              [&] { shown->removeFromParent(); }}) {
        change();
        EXPECT_TRUE(stage().needsFrame());
        look();
        EXPECT_FALSE(stage().needsFrame());
    }
}

TEST_F(DisplayList, ImagesArriveAsEventsAndAreDecodedOnce) {
    device.missingImages = {"lost.png"};
    const auto first = stage().add<ImageView>();
    const auto second = stage().add<ImageView>();
    const auto broken = stage().add<ImageView>();
    first->setImage("1.png");
    second->setImage("1.png");
    broken->setImage("lost.png");
    // This view is gone at the end of the statement, so its image is not decoded and is absent
    // from the list below.
    std::make_shared<ImageView>()->setImage("dropped.png");
    EXPECT_FALSE(first->image());

    wait(0ms);
    EXPECT_EQ(first->image(), second->image());
    EXPECT_EQ(look().items.size(), 2U);
    EXPECT_THAT(device.decodedImages, ElementsAre("1.png", "lost.png"));
}

TEST_F(DisplayList, RadioButtonsExcludeEachOtherWithinTheirGroup) {
    const auto one = addButton<RadioButton>(stage(), {0, 0, 100, 100}, "");
    const auto two = addButton<RadioButton>(stage(), {100, 0, 100, 100}, "");
    const auto apart = addButton<RadioButton>(stage(), {200, 0, 100, 100}, "");
    apart->setGroup("other");
    // Taps apart, one, two and two again: the second tap on two must not clear it.
    for (const int x : {250, 50, 150, 150}) {
        tap(Point{x, 50});
    }
    EXPECT_FALSE(one->selected());
    EXPECT_TRUE(two->selected());
    EXPECT_TRUE(apart->selected());
}

TEST_F(DisplayList, FocusedButtonGetsKeysFirstAndCanKeepThemFromTheStage) {
    const auto button = addButton(stage(), {0, 0, 100, 100}, "tap");
    button->onKeyDown([this](KeyEvent& event) {
        log.emplace_back("button");
        event.defaultPrevented = event.keyCode == key::Back;
    });
    Watch<KeyEvent&> watch([this](KeyEvent&) { log.emplace_back("stage"); });
    watch.start(stage().keys);
    // Starting a watch twice must not make it hear a key twice.
    watch.start(stage().keys);

    tap(Point{10, 10});
    press(key::T);
    press(key::Back);
    button->removeFromParent();
    press(key::Back);
    // T passes from the button to the stage, the first Back stops at the button, and the second
    // finds the button gone and goes straight to the stage.
    EXPECT_THAT(log, ElementsAre("tap", "button", "stage", "button", "stage"));
}

} // namespace
