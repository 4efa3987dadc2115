#pragma once

#include "tools/levels/generate/Brief.h"
#include "tools/levels/generate/Network.h"

namespace design {

/// Judges a network by where its trains can go: whether every part of it is reached, whether its switches
/// are real decisions, and whether it circles back and leads back as the outline says.
void judgeFlow(const Network& network, const Outline& outline, Verdict& verdict);

} // namespace design
