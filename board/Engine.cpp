#include "board/Engine.h"

#include "board/Station.h"
#include "game/Kessvale.h"

#include <cmath>
#include <optional>

namespace {

/// Pixels a tick, along each axis of the direction.
constexpr int Speed = 8;
/// Ticks added to every start delay, for the player to read the board.
constexpr int LeadIn = 80;
constexpr int RunInSteps = 10;
constexpr int CollisionDistance = 48;

platform::ImagePtr engineImage(int colourCode) {
    const std::array images{Kessvale::bitmap1, Kessvale::bitmap2, Kessvale::bitmap3, Kessvale::bitmap4,
                            Kessvale::bitmap5};
    return images.at(static_cast<std::size_t>(colourCode - 1));
}

/// A curve joins the side that `sides.xVel` points to with the side that `sides.yVel` points to, and is
/// crossed on the diagonal between their middles.
std::optional<Direction> turnOnCurve(Direction sides, Direction entry) {
    if (entry.xVel == -sides.xVel) {
        return Direction{entry.xVel, sides.yVel};
    }
    if (entry.yVel == -sides.yVel) {
        return Direction{sides.xVel, entry.yVel};
    }
    return std::nullopt;
}

/// The direction across a piece for a train that comes in along the axis direction `entry`, or none when
/// the piece does not join that side.
std::optional<Direction> turn(int code, Direction entry) {
    switch (code) {
    case piece::Vertical: return entry.yVel != 0 ? std::optional(entry) : std::nullopt;
    case piece::Horizontal: return entry.xVel != 0 ? std::optional(entry) : std::nullopt;
    case piece::RightTop: return turnOnCurve({1, -1}, entry);
    case piece::RightBottom: return turnOnCurve({1, 1}, entry);
    case piece::LeftBottom: return turnOnCurve({-1, 1}, entry);
    case piece::LeftTop: return turnOnCurve({-1, -1}, entry);
    case piece::Crossing: return entry;
    default: return std::nullopt;
    }
}

} // namespace

Engine::Engine(int colourCode, int startXVel, int startYVel, int startDelay)
    : TrainCar(colourCode, startXVel, startYVel, engineImage(colourCode)), delay(startDelay),
      fc(std::make_shared<FollowCar>(colourCode, startXVel, startYVel)) {}

void Engine::move(int /*engineX*/, int /*engineY*/, int /*engineXVel*/, int /*engineYVel*/) {
    if (active && arrived) {
        runIn();
    } else if (active) {
        drive();
    } else if (!arrived) {
        wait();
    }
}

void Engine::wait() {
    if (--delay == -LeadIn) {
        setRotations();
        placeImage();
        active = true;
    }
}

void Engine::drive() {
    step();
    if (onCellEdge()) {
        readCellAhead();
        setRotations();
    }
    placeImage();
    fc->move(x, y, xVel, yVel);
    checkCollision();
}

void Engine::runIn() {
    if (++delay > RunInSteps) {
        active = false;
        fc->active = false;
        fc->arrived = true;
        Kessvale::arrivedHome();
        return;
    }
    step();
    placeImage();
    fc->move(x, y, xVel, yVel);
}

void Engine::step() {
    x += Speed * xVel;
    y += Speed * yVel;
}

bool Engine::onCellEdge() const {
    return (x - grid::Left) % grid::CellSize == 0 || (y - grid::Top) % grid::CellSize == 0;
}

void Engine::readCellAhead() {
    // A cell can hold several objects. Each has its say, in the order of the board list.
    for (const auto& track : Kessvale::boxList) {
        const platform::Point centre = track->position() + platform::Point{grid::HalfCell, grid::HalfCell};
        if (xVel != 0 && centre == platform::Point{x + xVel * grid::HalfCell, y}) {
            enter(*track, {xVel, 0});
        } else if (yVel != 0 && centre == platform::Point{x, y + yVel * grid::HalfCell}) {
            enter(*track, {0, yVel});
        }
    }
}

void Engine::enter(const Track& track, Direction entry) {
    if (const auto* station = dynamic_cast<const Station*>(&track)) {
        if (station->col == col) {
            arrived = true;
            delay = 0;
        } else {
            lose(loss::WrongStation);
        }
    }
    if (const auto heading = turn(track.value, entry)) {
        xVel = heading->xVel;
        yVel = heading->yVel;
    } else {
        lose(loss::Derailment);
    }
}

void Engine::checkCollision() {
    for (const auto& other : Kessvale::bulletList) {
        if (other->active && other.get() != this && other != fc && getDistance(*other) <= CollisionDistance) {
            lose(loss::Collision);
            Kessvale::crashColor2 = other->col;
        }
    }
}

int Engine::getDistance(const TrainCar& other) const {
    const double across = x - other.x;
    const double down = y - other.y;
    return static_cast<int>(std::sqrt(across * across + down * down));
}

/// The tick still runs to its end, and the loss that is written last is the one reported.
void Engine::lose(int reason) const {
    Kessvale::levelLost = true;
    Kessvale::crashReason = reason;
    Kessvale::crashColor = col;
}
