#pragma once

#include "tools/levels/check/Profile.h"
#include "tools/levels/model/Random.h"

namespace design {

// The planner's moves. Most change one level; some trade between two, which keeps the catalogue's counts.

/// A plain level to start from. Its delays only stand in for its engines.
Profile firstDraft(int number);
void tweakSizes(Profile& profile, Profile& partner, Random& random);

void draftTimetable(Profile& profile, Random& random);
void tweakTimetable(Profile& profile, Profile& partner, Random& random);

} // namespace design
