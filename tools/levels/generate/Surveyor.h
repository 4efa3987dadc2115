#pragma once

#include "tools/levels/generate/Network.h"
#include "tools/levels/model/Random.h"

namespace design {

/// What a link should add to the board, if it can do so gracefully.
struct PathWish {
    int pieces = 0;
    int crossings = 0;
};

/// Finds a way for a link that is not laid: a few straight runs, which cross other track only at right
/// angles. The choice is partly random, so that asking again gives another. Empty if there is none.
Path surveyPath(const Network& network, const Link& link, PathWish wish, Random& random);

} // namespace design
