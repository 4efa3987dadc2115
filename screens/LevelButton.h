#pragma once

#include "platform/ImageView.h"
#include "platform/TextField.h"

/// One level of the list. Whether it is won or locked is settled when it is built.
class LevelButton : public platform::Component {
public:
    static constexpr int Side = 208;
    static constexpr platform::TextFormat titleFormat{.size = 36, .bold = true};

    explicit LevelButton(int v);

    /// Starts loading the badge and the lock. A button built before they arrive goes without.
    static void preload();

    /// The level's number.
    const int value;
    const std::shared_ptr<platform::TextField> title;
    /// The badge or the lock; empty on an open level that has not been won.
    std::shared_ptr<platform::ImageView> iconImage;

protected:
    void redraw() override;

private:
    static void imageLoaded1(const platform::ImagePtr& image) { sData = image; }
    static void imageLoaded2(const platform::ImagePtr& image) { lData = image; }

    void showIcon(const platform::ImagePtr& image, platform::Point corner);
    void lockClick() const;
    void bClick() const;

    static inline platform::ImagePtr sData;
    static inline platform::ImagePtr lData;
    static inline platform::ImageLoader sLoader;
    static inline platform::ImageLoader lLoader;
};
