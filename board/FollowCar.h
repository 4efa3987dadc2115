#pragma once

#include "board/Grid.h"
#include "board/TrainCar.h"

#include <array>

/// Repeats its engine's motion eight steps later. It never reads the board, so a switch thrown between
/// the engine and its car cannot part them.
class FollowCar : public TrainCar {
public:
    FollowCar(int colourCode, int startXVel, int startYVel);

    void move(int engineX, int engineY, int engineXVel, int engineYVel) override;

private:
    static constexpr std::size_t Lag = 8;

    /// The engine's last points and directions, as rings whose oldest entry is at `oldest`.
    std::array<platform::Point, Lag> intList{};
    std::array<Direction, Lag> velList;
    std::size_t oldest = 0;
};
