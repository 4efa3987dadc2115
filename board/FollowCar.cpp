/*
 * Delays a train's motion through two rings that share one index: each call takes out the oldest
 * point and direction and puts the engine's latest in their place.
 */
#include "board/FollowCar.h"

#include "game/Kessvale.h"

namespace {

platform::ImagePtr carImage(int colourCode) {
    // Code 1 picks index 0; a code outside 1 to 5 makes `at` throw.
    const std::array images{Kessvale::bitmap1f, Kessvale::bitmap2f, Kessvale::bitmap3f, Kessvale::bitmap4f,
                            Kessvale::bitmap5f};
    return images.at(static_cast<std::size_t>(colourCode - 1));
}

} // namespace

FollowCar::FollowCar(int colourCode, int startXVel, int startYVel)
    : TrainCar(colourCode, startXVel, startYVel, carImage(colourCode)) {
    velList.fill({xVel, yVel});
}

void FollowCar::move(int engineX, int engineY, int engineXVel, int engineYVel) {
    const platform::Point point = std::exchange(intList[oldest], {engineX, engineY});
    const Direction heading = std::exchange(velList[oldest], {engineXVel, engineYVel});
    // Slot 7 is followed by slot 0, so what this call stored comes out eight calls later.
    oldest = (oldest + 1) % Lag;

    x = point.x;
    y = point.y;
    xVel = heading.xVel;
    yVel = heading.yVel;
    setRotations();
    placeImage();

    // The history starts out full of (0, 0), and no engine's x is ever 0.
    if (!arrived && x != 0) {
        active = true;
    }
}
