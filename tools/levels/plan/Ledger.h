#pragma once

#include "tools/levels/check/Figure.h"

#include <cstdint>
#include <vector>

namespace design {

/// In the planner's costs, this much is one level too many or too few in some count.
inline constexpr int CostOfAMiss = 1000;

/// Keeps account of how far a catalogue is from its figures while its levels change one at a time.
class Ledger {
public:
    /// `catalogue` holds every level, in order.
    Ledger(std::vector<Figure> figures, std::span<const Profile> catalogue);

    void update(const Profile& profile);
    std::int64_t cost() const { return total; }

private:
    struct Account {
        Figure figure;
        /// One for each of the figure's levels.
        std::vector<Tally> tallies;
        Tally tally;

        std::int64_t cost() const;
    };

    std::vector<Account> accounts;
    /// For each level, the accounts that it has a part in.
    std::vector<std::vector<int>> accountsOfLevel;
    std::int64_t total = 0;
};

} // namespace design
