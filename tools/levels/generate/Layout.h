#pragma once

#include "tools/levels/generate/Brief.h"
#include "tools/levels/generate/Network.h"
#include "tools/levels/model/Random.h"

#include <optional>

namespace design {

struct Layout {
    Network network;
    /// Lower is better.
    int cost = 0;
};

/// Anneals one network, from a random tangle, for so many steps. Nothing if it never met the outline.
std::optional<Layout> layOut(const Brief& brief, int steps, Random& random);

} // namespace design
