#pragma once

#include "levels/LevelRecord.h"
#include "tools/levels/check/Profile.h"
#include "tools/levels/generate/Network.h"
#include "tools/levels/model/Random.h"

namespace design {

/// Writes down a faultless network as a level with the outline's engines. Colours, and the order of each
/// switch's alternatives, are dealt at random; whether it can be won is for staging to see to.
LevelRecord recordOf(const Network& network, const Outline& outline, Random& random);

} // namespace design
