#pragma once

#include "platform/Canvas.h"

#include <vector>

/// What a frame would draw on the stage, from the bottom up. What lies beyond the stage, or behind an
/// opaque box that fills it, is left out.
class Snapshot : public platform::Canvas {
public:
    struct Item {
        /// A line of text, or a picture's file name.
        std::string name;
        platform::Rect area;
        /// How far a picture is turned, clockwise.
        int degrees = 0;
    };

    /// The topmost item of that name.
    const Item* find(const std::string& name) const;
    bool shows(const std::string& name) const { return find(name) != nullptr; }

    std::vector<Item> items;

    void push(platform::Point offset) override { origins.push_back(origins.back() + offset); }
    void pop() override { origins.pop_back(); }
    void clip(platform::Rect /*area*/) override {}
    void draw(const platform::Box& box) override;
    void draw(const platform::Path& /*path*/) override {}
    void draw(const platform::ImagePtr& image, int degrees) override;
    void draw(const std::string& line, const platform::TextFormat& format, platform::Rect area) override;

private:
    void record(const std::string& name, platform::Rect area, int degrees = 0);

    std::vector<platform::Point> origins{{0, 0}};
};
