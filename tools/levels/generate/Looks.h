#pragma once

#include "tools/levels/generate/Brief.h"
#include "tools/levels/generate/Network.h"

namespace design {

/// Judges a network as a picture: whether it has the outline's pieces, and whether it looks designed.
void judgeLooks(const Network& network, const Brief& brief, Verdict& verdict);

} // namespace design
