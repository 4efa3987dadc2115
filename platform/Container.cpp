/*
 * Keeps the child list and each child's owner pointer in step. Every way of adding goes through
 * adopt(), which detaches the child first, so an object is listed in one place at a time. Drawing
 * walks the list forward and hit testing backward.
 */
#include "platform/Container.h"

#include <algorithm>
#include <cassert>

namespace platform {

Container::~Container() {
    // Others may still hold a child, whose raw owner pointer would otherwise dangle.
    for (const Child& child : list) {
        child->owner = nullptr;
    }
}

void Container::addChild(const Child& child) {
    Child adopted = adopt(child);
    list.push_back(std::move(adopted));
}

void Container::addChildAtBottom(const Child& child) {
    Child adopted = adopt(child);
    list.insert(list.begin(), std::move(adopted));
}

void Container::addChildBelow(const Child& child, const DisplayObject& sibling) {
    Child adopted = adopt(child);
    // The search must follow adopt(), which may erase from this same list and shift the sibling.
    list.insert(find(sibling), std::move(adopted));
}

void Container::removeChild(DisplayObject& child) {
    if (child.owner == this) {
        // The request for a frame travels through the owner, so it must come before the owner is
        // cleared.
        child.changed();
        child.owner = nullptr;
        // Erasing may release the last reference, so the child is not touched after this.
        list.erase(find(child));
    }
}

void Container::removeChildren() {
    while (!list.empty()) {
        removeChild(*list.back());
    }
}

bool Container::contains(const DisplayObject& descendant) const {
    const Container* ancestor = descendant.owner;
    while (ancestor && ancestor != this) {
        ancestor = ancestor->owner;
    }
    return ancestor == this;
}

void Container::draw(Canvas& canvas) {
    for (const Child& child : list) {
        child->render(canvas);
    }
}

DisplayObject* Container::hitTest(Point point) {
    for (auto child = list.size(); child-- > 0;) {
        if (DisplayObject* hit = list[child]->objectAt(point)) {
            return hit;
        }
    }
    return nullptr;
}

Container::Child Container::adopt(Child child) {
    // The parameter is a copy on purpose: it keeps the child alive while the old parent drops it.
    child->removeFromParent();
    child->owner = this;
    child->changed();
    return child;
}

std::vector<Container::Child>::iterator Container::find(const DisplayObject& child) {
    // From the top, where the things that move about are.
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [&child](const Child& entry) { return entry.get() == &child; });
    assert(found != list.rend());
    // A reverse iterator's base lies one past its element: a match at index 1 has its base at 2.
    return std::prev(found.base());
}

} // namespace platform
