/*
 * Launches the game on a prepared store, finds its way through the list and plays levels by
 * recorded taps. Screens are worked by touch and key, while progress is read from the controller's
 * static state. The list must be showing before `tapLevel`, and a level must have just started
 * before `play`, which counts its ticks from 1.
 */
#include "tests/support/Player.h"

#include "board/Engine.h"
#include "levels/Catalogue.h"
#include "platform/ScrollPane.h"
#include "screens/EndGameDialog.h"
#include "screens/Hint.h"
#include "texts/Lang.h"

#include <nlohmann/json.hpp>

using namespace platform;

void Player::launch() {
    // Replaces the running application but keeps `device`, so the files outlive the launch.
    application.emplace(device);
    stage().add<Kessvale>();
    wait(0ms);
}

void Player::launchWithWins(int wins, int lastLevel) {
    // One entry more than there are levels, as level numbers count from 1 and entry 0 stays false.
    std::vector<bool> flags(Kessvale::MAXLEVEL + 1);
    std::fill_n(flags.begin() + 1, wins, true);
    device.files.contents[StoreFile] =
        nlohmann::json{{"lang", Lang::English}, {"levelsWon", flags}, {"lastLevel", lastLevel}}.dump();
    launch();
    wait(Kessvale::StartUpDelay);
    settle();
}

void Player::tapLevel(int level) {
    const int rowTop = 234 * ((level - 1) / 7);
    // Seven levels make a row, and the wheel turns by the difference to the wanted position. Level
    // 22 is in row 3: its top is 702, the target 302, and from 100 the turn is 202.
    pointers().wheel(StageArea.centre(), rowTop - 400 - find<ScrollPane>()->scrollPosition());
    tap(Lang::Level() + std::to_string(level));
}

void Player::startLevel(int level) {
    tapLevel(level);
    if (find<Hint>()) {
        tap(Lang::Done());
    }
}

void Player::choose(const std::string& button) {
    press(key::Menu);
    wait(Kessvale::SlideTime);
    tap(button);
}

void Player::tapCell(Cell cell) {
    tap(Point{grid::xOf(cell.column) + grid::HalfCell, grid::yOf(cell.row) + grid::HalfCell});
}

bool Player::play(const std::vector<TapRecord>& taps, const std::function<void(int)>& afterTick) {
    constexpr int LongestLevel = 5000;
    auto next = taps.begin();
    // The tick limit ends a level that would neither be won nor lost.
    for (int tick = 1; tick < LongestLevel && !Kessvale::levelLost && Kessvale::outstandingTrains > 0;
         ++tick) {
        ticks(1);
        if (afterTick) {
            afterTick(tick);
        }
        // Taps follow the tick they were recorded for. The list must be sorted by tick, since one
        // whose tick has passed holds up all after it.
        for (; next != taps.end() && next->tick == tick; ++next) {
            tapCell(next->cell);
        }
    }
    return Kessvale::outstandingTrains == 0;
}

bool Player::playToWin() {
    return play(findLevel(Kessvale::self->currentLevel).value().taps);
}

bool Player::playToLose() {
    play({});
    wait(EndGameDialog::LossGuardTime);
    return Kessvale::levelLost;
}

bool Player::trainsRun() {
    const auto state = [] {
        std::vector<std::array<int, 3>> all;
        for (const Engine* engine : engines()) {
            // The delay counts too, as an engine that is still waiting does not move.
            all.push_back({engine->x, engine->y, engine->delay});
        }
        return all;
    };
    const auto before = state();
    ticks(1);
    return state() != before;
}

std::vector<Engine*> Player::engines() {
    std::vector<Engine*> found;
    for (const auto& train : Kessvale::bulletList) {
        if (auto* engine = dynamic_cast<Engine*>(train.get())) {
            // Puts each engine in front, which reverses the order of `bulletList`.
            found.insert(found.begin(), engine);
        }
    }
    return found;
}

int Player::depthOf(const DisplayObject& object) {
    const auto& children = Kessvale::self->children();
    const auto found =
        std::ranges::find_if(children, [&object](const auto& child) { return child.get() == &object; });
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
}

Player::Saved Player::saved() {
    const auto record = nlohmann::json::parse(device.files.contents.at(StoreFile));
    return {record.at("lang"), record.at("levelsWon"), record.at("lastLevel")};
}
