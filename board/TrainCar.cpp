#include "board/TrainCar.h"

#include <cmath>
#include <numbers>

TrainCar::TrainCar(int colourCode, int startXVel, int startYVel, platform::ImagePtr image)
    : col(colourCode), xVel(startXVel), yVel(startYVel),
      map(std::make_shared<platform::Bitmap>(std::move(image))) {}

void TrainCar::setRotations() {
    // The images face right, which is rotation 0.
    map->setRotation(static_cast<int>(std::lround(std::atan2(yVel, xVel) * 180 / std::numbers::pi)));

    // An image turns about its top-left corner, so its centre swings round with it.
    const double length = xVel != 0 && yVel != 0 ? std::numbers::sqrt2 : 1;
    const auto [width, height] = map->imageSize();
    xAdj = static_cast<int>((height * yVel - width * xVel) / (2 * length));
    yAdj = static_cast<int>((-width * yVel - height * xVel) / (2 * length));
}
