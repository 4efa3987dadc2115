#pragma once

#include "platform/Bitmap.h"

/// An engine or the car that it pulls. All motion is whole-number arithmetic, so a level plays out the
/// same on every machine, tick for tick.
class TrainCar {
public:
    TrainCar(const TrainCar&) = delete;
    TrainCar& operator=(const TrainCar&) = delete;
    virtual ~TrainCar() = default;

    /// One step. A car is given its engine's point and direction; an engine ignores them.
    virtual void move(int /*engineX*/, int /*engineY*/, int /*engineXVel*/, int /*engineYVel*/) {}

    /// Turns the image to face the direction, and finds the offsets that centre it on the point.
    void setRotations();

    int col;
    int xVel;
    int yVel;
    /// The train's point, which runs along the middle of the track.
    int x = 0;
    int y = 0;
    /// The game tick puts it on the display and takes it off.
    const std::shared_ptr<platform::Bitmap> map;
    /// From the point to the image's top-left corner.
    int xAdj = 0;
    int yAdj = 0;
    /// It moves, is drawn and can be hit.
    bool active = false;
    bool arrived = false;

protected:
    /// With no image the train runs and collides as usual, unseen.
    TrainCar(int colourCode, int startXVel, int startYVel, platform::ImagePtr image);

    void placeImage() const { map->setPosition({x + xAdj, y + yAdj}); }
};
