/*
 * Keeps a running total of what all figures cost, so that a changed level only touches the figures
 * it counts in. The constructor tallies the whole catalogue once, and `update` then replaces the
 * tallies of one level at a time. Between calls the total equals the sum of the accounts' costs.
 */
#include "tools/levels/plan/Ledger.h"

#include "tools/levels/model/Lists.h"

#include <utility>

namespace design {

Ledger::Ledger(std::vector<Figure> figures, std::span<const Profile> catalogue)
    : accountsOfLevel(catalogue.size()) {
    for (Figure& figure : figures) {
        Account account{std::move(figure), {}, {}};
        for (int number = account.figure.levels.first; number <= account.figure.levels.last; ++number) {
            account.tallies.push_back(account.figure.tallyOf(at(catalogue, number - 1)));
            // The account is not added yet, so the size is the index it will get.
            at(accountsOfLevel, number - 1).push_back(sizeOf(accounts));
        }
        account.tally = account.figure.combine(account.tallies);
        total += account.cost();
        accounts.push_back(std::move(account));
    }
}

void Ledger::update(const Profile& profile) {
    for (const int index : at(accountsOfLevel, profile.number - 1)) {
        Account& account = at(accounts, index);
        const Tally tally = account.figure.tallyOf(profile);
        Tally& entry = at(account.tallies, profile.number - account.figure.levels.first);
        if (std::exchange(entry, tally) != tally) {
            // The old cost has to come off before `combine` replaces the tally that it is worked
            // out from.
            total -= account.cost();
            account.tally = account.figure.combine(account.tallies);
            total += account.cost();
        }
    }
}

/// A miss costs in full. Within the target, a gentle pull towards the aim keeps figures off their limits.
std::int64_t Ledger::Account::cost() const {
    const auto [lowest, aim, highest] = figure.target;
    const std::int64_t missed = figure.shortfall(tally, lowest, highest);
    // A target of 20, 30 and 50 gives a leeway of 10 / 5 = 2, so the aim is taken as 28 to 32.
    const int leeway = figure.kind == Figure::Kind::Count ? 0 : std::min(aim - lowest, highest - aim) / 5;
    const std::int64_t offAim = figure.shortfall(tally, aim - leeway, aim + leeway);
    // Ticks are small change beside levels and engines.
    const bool inTicks = figure.stage == Figure::Stage::Timetable && figure.kind != Figure::Kind::Count &&
                         figure.kind != Figure::Kind::Share;
    // With `missed` and `offAim` both at 100 this is 1125, or 56 in ticks.
    return (missed * CostOfAMiss + offAim * CostOfAMiss / 8) / (inTicks ? 2000 : 100);
}

} // namespace design
