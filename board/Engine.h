#pragma once

#include "board/FollowCar.h"

class Track;

/// The train that the player steers. It waits in its start station (neither flag set), moves (`active`),
/// runs into its own station (`active` and `arrived`) and is home (`arrived`).
class Engine : public TrainCar {
public:
    /// The engine appears `startDelay` + 80 ticks after play starts.
    Engine(int colourCode, int startXVel, int startYVel, int startDelay);

    /// Loses the level if another train is too near.
    void checkCollision();

    /// The engine's whole step for one tick, its car's step included.
    void move(int, int, int, int) override;

    /// While waiting, counts down past zero to the departure. From the arrival on, counts the run-in.
    int delay;
    const std::shared_ptr<FollowCar> fc;

private:
    int getDistance(const TrainCar& other) const;

    void wait();
    void drive();
    void runIn();

    void step();
    bool onCellEdge() const;
    void readCellAhead();
    void enter(const Track& track, Direction entry);
    void lose(int reason) const;
};
