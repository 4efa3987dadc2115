#pragma once

#include "platform/DisplayObject.h"

#include <utility>
#include <vector>

namespace platform {

/// Holds children and draws them in order, the last on top. Adding a child takes it from wherever it was,
/// so adding it again is the way to reorder it.
class Container : public DisplayObject {
public:
    using Child = std::shared_ptr<DisplayObject>;

    ~Container() override;

    void addChild(const Child& child);
    void addChildAtBottom(const Child& child);
    /// `sibling` must be another child of this container.
    void addChildBelow(const Child& child, const DisplayObject& sibling);

    /// Makes a child and adds it on top.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Does nothing when it is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    bool contains(const DisplayObject& descendant) const;
    const std::vector<Child>& children() const { return list; }

protected:
    void draw(Canvas& canvas) override;
    DisplayObject* hitTest(Point point) override;

private:
    /// Detaches the child from its old place and makes this its parent; the caller lists it.
    Child adopt(Child child);
    std::vector<Child>::iterator find(const DisplayObject& child);

    std::vector<Child> list;
};

} // namespace platform
