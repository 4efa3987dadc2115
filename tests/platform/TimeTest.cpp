/*
 * Checks timers and slides on the virtual clock, where time moves only when a test says so. Timer
 * tests call `advanceTo` directly, so that several deadlines can pass in one jump, while slide
 * tests use `wait`, which stops at each deadline. Handlers mostly add to `calls`, which shows how
 * often they ran.
 */
#include "platform/Bitmap.h"
#include "platform/Timer.h"
#include "tests/support/Driver.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Time : testing::Test, Driver {
    Clock& clock = application->clock;
    int calls = 0;
    Handler count = [this] { ++calls; };
};

TEST_F(Time, RepeatingTimerDoesNotDriftWhenServedLateOrStartedAgain) {
    Timer timer(Timer::Mode::Repeating, 30ms, count);
    for (Duration now = 0ms; now <= 30'000ms; now += 40ms) {
        clock.advanceTo(now);
        // Starting a running timer again must not move its beat. The firing due at 30ms is served
        // at 40ms, yet the next stays due at 60ms, which makes 30,000 / 30 = 1000 in all.
        timer.start();
    }
    EXPECT_EQ(calls, 1000);
}

TEST_F(Time, StallDropsTheBacklogAndKeepsTheBeat) {
    Timer timer(Timer::Mode::Repeating, 30ms, count);
    timer.start();
    clock.advanceTo(1h + 10ms);
    EXPECT_EQ(calls, Clock::MaxBacklog);
    // One hour is a whole number of 30ms beats, so the next one after 1h + 10ms is at 1h + 30ms.
    EXPECT_EQ(clock.nextDeadline(), 1h + 30ms);
}

TEST_F(Time, HandlerMayCancelOrDestroyTimersThatAreAlsoDue) {
    Timer cancelled(Timer::Mode::Once, 20ms, count);
    std::unique_ptr<Timer> own;
    own = std::make_unique<Timer>(Timer::Mode::Repeating, 10ms, [&] {
        // The handler destroys its own timer and then still uses its captures, so it has to stay
        // alive until it returns.
        own.reset();
        cancelled.stop();
        calls += 100;
    });
    cancelled.start();
    own->start();
    clock.advanceTo(25ms);
    EXPECT_EQ(calls, 100);
    EXPECT_FALSE(clock.nextDeadline());
}

TEST_F(Time, SlideIsLinearAndATakeOverStartsFromWhereTheObjectIs) {
    const auto object = stage().add<Bitmap>(nullptr);
    object->slideTo(320, 320ms, [] { ADD_FAILURE() << "a slide that was taken over completed"; });
    wait(160ms);
    EXPECT_EQ(object->y(), 160);

    object->slideTo(0, 320ms, count);
    wait(160ms);
    EXPECT_EQ(object->y(), 80);
    EXPECT_EQ(calls, 0);
    wait(160ms);
    EXPECT_EQ(object->y(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(clock.nextDeadline());
}

TEST_F(Time, SlideEndsSilentlyWhenTheObjectIsPlacedOrDropped) {
    const auto placed = stage().add<Bitmap>(nullptr);
    placed->slideTo(300, 300ms, count);
    stage().add<Bitmap>(nullptr)->slideTo(300, 300ms, count);
    wait(100ms);
    placed->setY(7);
    stage().removeChildren();
    wait(1s);
    EXPECT_EQ(placed->y(), 7);
    EXPECT_EQ(calls, 0);
}

} // namespace
