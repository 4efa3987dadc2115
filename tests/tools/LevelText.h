#pragma once

#include "levels/LevelParser.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A small sound level. Its engines enter switch `a` on ticks 120 and 270. Blue's way to the crossing is 40
/// ticks longer than red's.
inline constexpr std::string_view SampleLevel = R"(# A comment.
board
. . . . . . . . . .
. . . . . . B . . .
. . . . . . │ . . .
1 ─ ─ a ─ ─ ┼ ─ R .
. . . │ . . │ . . .
. . . └ ─ ─ ┘ . . .
. . . . . . . . . .
switch a ─ ┐
start 1 right red@0 blue@150
taps a@200
)";

/// Each replaces the first occurrence of one text by another.
using Edits = std::vector<std::pair<std::string_view, std::string_view>>;

inline std::string edited(std::string_view original, const Edits& edits) {
    std::string text(original);
    for (const auto& [from, to] : edits) {
        const auto found = text.find(from);
        EXPECT_NE(found, std::string::npos) << from;
        text.replace(found, from.size(), to);
    }
    return text;
}

inline LevelRecord sampleWith(const Edits& edits) {
    return parseLevel("sample", edited(SampleLevel, edits));
}
