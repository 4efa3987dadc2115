/*
 * Cycles a cell through two or three stacked pieces. A tap on the switch or on a piece reaches
 * `hearClick`, which takes the pieces off, advances `active`, copies the new piece's code and puts
 * them back in `topDown` order.
 */
#include "board/Switch.h"

#include "game/Kessvale.h"

#include <algorithm>

Switch::Switch(std::shared_ptr<Track> first, std::shared_ptr<Track> second, std::shared_ptr<Track> third)
    : Track(first->value, first->position()), t1(std::move(first)), t2(std::move(second)),
      t3(std::move(third)) {
    // Added in reverse, so that `t1`, the first choice, ends up on top.
    for (const auto& alternative : {t3, t2, t1}) {
        if (alternative) {
            Kessvale::self->addChild(alternative);
            alternative->onTap([this] { hearClick(); });
        }
    }
    onTap([this] { hearClick(); });
}

Switch::~Switch() {
    // The alternatives' tap handlers point at this switch.
    Switch::cleanUp();
}

void Switch::cleanUp() {
    for (const auto& alternative : topDown()) {
        alternative->removeFromParent();
    }
}

void Switch::hearClick() {
    cleanUp();
    active = (active + 1) % (t3 ? 3 : 2);
    const auto alternatives = topDown();
    setValue(alternatives.front()->value);
    // At the very bottom they cover nothing, not even a train that is crossing the cell.
    for (const auto& alternative : alternatives) {
        // The chosen piece goes in first, and each later one goes beneath it.
        Kessvale::self->addChildAtBottom(alternative);
    }
    invalidate();
}

std::vector<std::shared_ptr<Track>> Switch::topDown() const {
    std::vector alternatives{t1, t2};
    if (t3) {
        alternatives.push_back(t3);
    }
    // With three pieces and `active` at 1, the order becomes t2, t3, t1.
    std::rotate(alternatives.begin(), alternatives.begin() + active, alternatives.end());
    return alternatives;
}
