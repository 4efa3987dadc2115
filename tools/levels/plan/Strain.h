#pragma once

#include "tools/levels/check/Profile.h"

namespace design {

// The figures say what the catalogue adds up to, and would be met as well by levels that cannot be built or
// are no fun. Strain is the planner's cost for that, in the units of `CostOfAMiss`.

/// Tracks have two ends each, so a level whose stations and switches have an odd number of ends in all needs
/// a station that takes two.
int throughStationsNeeded(const Outline& outline);

int sizeStrain(const Profile& profile);
int timetableStrain(const Profile& profile);

} // namespace design
