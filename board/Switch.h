#pragma once

#include "board/Track.h"

#include <vector>

/// A cell whose piece the player changes with a tap. It shows nothing itself: its alternatives lie on the
/// controller's display, stacked with the chosen one uppermost, and its `value` is that one's code.
class Switch : public Track {
public:
    /// `third` is empty for a two-way switch. Puts the alternatives on the display.
    Switch(std::shared_ptr<Track> first, std::shared_ptr<Track> second, std::shared_ptr<Track> third);
    ~Switch() override;

    void setValue(int code) override { value = code; }
    void cleanUp() override;

    const std::shared_ptr<Track> t1;
    const std::shared_ptr<Track> t2;
    const std::shared_ptr<Track> t3;
    /// Which piece the trains follow now, counted from zero in tap order.
    int active = 0;

private:
    void hearClick();
    /// The chosen alternative, then the others in the order in which taps will bring them up.
    std::vector<std::shared_ptr<Track>> topDown() const;
};
