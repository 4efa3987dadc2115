#pragma once

#include "game/Kessvale.h"
#include "levels/LevelRecord.h"
#include "tests/support/Driver.h"

#include <functional>

class Engine;

/// Plays the real game through the stage. It sees the controller's public state, and nothing more.
class Player : public Driver {
public:
    static constexpr const char* StoreFile = "Quorlin.Kessvale.json";

    /// Starts the program anew, with whatever the store holds, and leaves it at "Loading...".
    void launch();
    /// Launches with levels 1 to `wins` won, and waits for the list.
    void launchWithWins(int wins, int lastLevel = 1);
    /// Scrolls the list to a level and taps it.
    void tapLevel(int level);
    /// Starts a level from the list and closes its hint. The next tick is the first of play.
    void startLevel(int level);

    /// Opens the menu with the Menu key, lets it come down and taps a button. Does not wait after that.
    void choose(const std::string& button);
    /// Long enough for every slide and removal to end.
    void settle() { wait(2 * Kessvale::SlideTime + 1ms); }
    void ticks(int count) { wait(count * Kessvale::TickLength); }
    void tapCell(Cell cell);

    /// Plays the level that has just started with the given taps until it ends, calling `afterTick` with
    /// each tick's number. Returns whether it was won.
    bool play(const std::vector<TapRecord>& taps, const std::function<void(int)>& afterTick = {});
    /// Plays the level that has just started with the taps of its own file.
    bool playToWin();
    /// Leaves the level untouched to its end, and waits until the dialog takes taps. Returns whether it was
    /// lost.
    bool playToLose();

    /// Lets one tick pass, and tells whether any engine moved or counted down in it.
    bool trainsRun();

    /// The engines, in the order in which they were added.
    static std::vector<Engine*> engines();
    /// An object's place among the controller's children from the bottom, or -1.
    static int depthOf(const platform::DisplayObject& object);

    /// The topmost of the controller's children that is a `T`.
    template <typename T>
    static T* find() {
        T* topmost = nullptr;
        for (const auto& child : Kessvale::self->children()) {
            if (auto* match = dynamic_cast<T*>(child.get())) {
                topmost = match;
            }
        }
        return topmost;
    }

    struct Saved {
        int lang = 0;
        std::vector<bool> levelsWon;
        int lastLevel = 0;
    };

    /// What the store's file holds. Throws when there is none, or a key is missing.
    Saved saved();
    int saves() const { return device.files.renames; }
};
