/*
 * Turns drawing calls into a list of named items in stage coordinates, in the order drawn. Later
 * items lie on top, so `find` searches from the back.
 */
#include "tests/support/Snapshot.h"

#include "tests/support/FakeDevice.h"

#include <algorithm>

using namespace platform;

const Snapshot::Item* Snapshot::find(const std::string& name) const {
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&name](const Item& item) { return item.name == name; });
    return found == items.rend() ? nullptr : &*found;
}

void Snapshot::draw(const Box& box) {
    const Point origin = origins.back();
    // The box is in local coordinates, so the stage's corners are shifted by the origin before the
    // test. If it covers both and is opaque, everything drawn so far is hidden.
    if (box.color.alpha == 255 && box.area.contains(Point{0, 0} - origin) &&
        box.area.contains(Point{StageWidth - 1, StageHeight - 1} - origin)) {
        items.clear();
    }
}

void Snapshot::draw(const ImagePtr& image, int degrees) {
    record(dynamic_cast<const NamedImage&>(*image).name, rotatedBounds(image->size, degrees), degrees);
}

void Snapshot::draw(const std::string& line, const TextFormat& /*format*/, Rect area) {
    record(line, area);
}

void Snapshot::record(const std::string& name, Rect area, int degrees) {
    area.x += origins.back().x;
    area.y += origins.back().y;
    // The centre decides: an item partly off the stage counts as long as its middle is on it,
    // which is also where `tap` presses.
    if (StageArea.contains(area.centre())) {
        items.push_back({name, area, degrees});
    }
}
