/*
 * Drives the game by moving its clock by hand, so that a level plays out tick by tick from its
 * recorded taps. Starting a level loads its taps and resets the tick count; playing a tick makes
 * the taps due at that count and then moves the clock on. The search for the busiest moment and
 * the replay that stops there both go through these same steps.
 */
#include "tools/benchmark/Rig.h"

#include "board/Switch.h"
#include "levels/Catalogue.h"
#include "platform/Bitmap.h"
#include "screens/Palette.h"

using namespace platform;

Rig::Rig()
    : window({.title = "Kessvale benchmark", .dataFolder = dataFolder, .stageColor = palette::Ground}) {
    pass(Kessvale::StartUpDelay);
    game.aboutOver();
    pass(Kessvale::SlideTime);
    frame();
}

void Rig::pass(Duration time) {
    application.clock.advanceTo(application.clock.now() + time);
}

void Rig::startLevel(int level) {
    game.closeDialogMainMenu();
    game.currentLevel = level;
    game.highScoreScreenDone();
    game.newGame(false);
    pass(Duration::zero());
    taps = findLevel(level).value().taps;
    ticksPlayed = 0;
}

void Rig::playTick() {
    // Taps go in before the clock moves, so those recorded for tick 0 land before the first tick
    // passes.
    for (const auto& [cell, tick] : taps) {
        if (tick == ticksPlayed) {
            const Point centre{grid::xOf(cell.column) + grid::HalfCell, grid::yOf(cell.row) + grid::HalfCell};
            application.pointers.press(0, centre);
            application.pointers.release(0, centre);
        }
    }
    // The timer may be out of step with the start of the level, but fires once in any span of this length.
    pass(Kessvale::TickLength);
    ++ticksPlayed;
}

void Rig::playToTheEnd() {
    while (!levelOver()) {
        playTick();
    }
}

void Rig::goToBusiestMoment() {
    struct Moment {
        std::size_t objects = 0;
        int level = 0;
        int tick = 0;
    };
    // Shared by every rig in the process, so the search through the levels is not repeated. Level
    // 0 marks that it has yet to run, as levels count from 1.
    static Moment busiest;
    if (busiest.level == 0) {
        for (int level = 1; level <= Kessvale::MAXLEVEL; ++level) {
            for (startLevel(level); !levelOver(); playTick()) {
                // Only a larger count replaces the record, so the earliest of equal moments is
                // kept.
                if (game.children().size() > busiest.objects) {
                    busiest = {game.children().size(), level, ticksPlayed};
                }
            }
        }
    }
    for (startLevel(busiest.level); ticksPlayed < busiest.tick;) {
        playTick();
    }
}

std::vector<std::pair<std::string, Rect>> Rig::boardImages() {
    std::vector<std::pair<std::string, Rect>> images;
    for (const auto& child : game.children()) {
        // Children that are neither a bitmap nor a track with an image are left out.
        if (const auto* train = dynamic_cast<Bitmap*>(child.get())) {
            images.emplace_back("tt.png", Rect{train->x(), train->y(), 60, 34});
        } else if (const auto* track = dynamic_cast<Track*>(child.get()); track && track->image()) {
            images.emplace_back(std::to_string(track->value) + ".png",
                                Rect{track->x(), track->y(), track->width(), track->height()});
        }
    }
    return images;
}
