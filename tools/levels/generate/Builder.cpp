/*
 * Turns plans into finished levels by trying many candidates and keeping the cheapest. For each
 * plan it draws a brief, then repeatedly lays out a network, makes a record of it, stages that and
 * puts the result through the solver and the catalogue's checks. The random numbers are seeded
 * from the plan alone and drawn in one fixed order, so adding or moving a draw changes the levels
 * that come out. Several plans can be built at once on separate threads.
 */
#include "tools/levels/generate/Builder.h"

#include "tools/levels/check/Rules.h"
#include "tools/levels/check/Shape.h"
#include "tools/levels/generate/Layout.h"
#include "tools/levels/generate/Record.h"
#include "tools/levels/generate/Staging.h"
#include "tools/levels/model/Solver.h"

#include <atomic>
#include <thread>

namespace design {
namespace {

/// What a band of levels asks of the player.
struct Demand {
    // In tenths of a tap for each engine, rounded down: 13 with 9 engines gives 117 / 10 = 11
    // taps, and 7 switches add 2 more in the brief.
    int tapsPerTenEngines;
    Pace pace;
};

// Indexed by (number - 1) / LevelsPerBand: level 20 still falls in the first band and level 21 in
// the second. Eleven bands of 20 reach up to level 220.
constexpr std::array<Demand, 11> Demands{{
    {13, {18, 30}},
    {13, {15, 24}},
    {14, {14, 22}},
    {18, {13, 20}},
    {17, {12, 19}},
    {16, {12, 18}},
    {17, {11, 17}},
    {17, {10, 16}},
    {20, {10, 15}},
    {20, {9, 14}},
    {20, {8, 13}},
}};

struct WeightedLook {
    Look look;
    int weight;
};

// The weights add up to 100, so each reads as a percentage.
constexpr std::array<WeightedLook, 5> Looks{{
    {Look::Open, 20},
    {Look::Ladder, 25},
    {Look::Mirror, 30},
    {Look::Butterfly, 10},
    {Look::Pinwheel, 15},
}};

int countSuccesses(int tries, int percent, Random& random) {
    int count = 0;
    for (int index = 0; index < tries; ++index) {
        count += random.percent(percent) ? 1 : 0;
    }
    return count;
}

/// The chances here are what gives the catalogue the shares that the plan leaves open.
Brief briefFor(const LevelPlan& plan, Random& random) {
    const Outline& outline = plan.outline;
    const Demand& demand = at(Demands, (plan.number - 1) / LevelsPerBand);
    Brief brief;
    brief.outline = outline;
    brief.look = random.pickWeighted(Looks).look;
    brief.innerEndStations = countSuccesses(outline.endStations, 31, random);
    brief.twoCurveSwitches = countSuccesses(outline.switches - outline.fans - outline.wyes, 25, random);
    brief.untouched = random.percent(25) ? Fate::Derails : Fate::EntersEndStation;
    // Replaces the fate drawn above. Without track that leads back, no engine could get into a
    // start station.
    if (outline.leadsBack != 0 && random.percent(10)) {
        brief.untouched = Fate::EntersStartStation;
    }
    brief.needsDetour = plan.number > LevelsPerBand && random.percent(30);
    // Many switches take some setting up, however few the engines.
    brief.taps = outline.engines() * demand.tapsPerTenEngines / 10 + std::max(0, outline.switches - 5);
    brief.pace = demand.pace;
    brief.limit = fairPace(plan.number);
    return brief;
}

/// The searches work on simplified pictures of a level. This asks the same checks as the catalogue.
bool finish(LevelRecord& level, const LevelPlan& plan) {
    const auto taps = solve(level, fairPace(plan.number));
    if (!taps) {
        return false;
    }
    level.taps = *taps;

    Profile profile = profileOf(level, plan.number);
    // Staging reorders the steps between a station's engines.
    for (int index = 0; index < sizeOf(profile.starts); ++index) {
        // Copying the plan's delays takes them out of the comparison below, where all else in the
        // outline has to match.
        at(profile.starts, index).delays = at(plan.outline.starts, index).delays;
    }
    return levelFaults(level, plan.number).empty() && plan.outline == profile;
}

} // namespace

std::optional<LevelRecord> buildLevel(const LevelPlan& plan, const Effort& effort) {
    Random random(plan.number, plan.take);
    const Brief brief = briefFor(plan, random);
    std::optional<Staged> best;
    int candidates = 0;
    // Failed layouts and rejected levels use up the layouts but not the candidates, so a hard plan
    // still comes to an end.
    for (int layouts = 0; layouts < effort.mostLayouts && candidates < effort.candidates; ++layouts) {
        const std::optional<Layout> layout = layOut(brief, effort.stepsPerLayout, random);
        if (!layout) {
            continue;
        }
        std::optional<Staged> staged = stage(recordOf(layout->network, plan.outline, random), brief, random);
        if (!staged || !finish(staged->level, plan)) {
            continue;
        }
        ++candidates;
        // Layout and staging each have a cost of their own; only the sum compares whole
        // candidates.
        staged->cost += layout->cost;
        if (!best || staged->cost < best->cost) {
            best = staged;
        }
    }
    return best ? std::optional(best->level) : std::nullopt;
}

std::vector<std::optional<LevelRecord>> buildLevels(std::span<const LevelPlan> plans, int threads,
                                                    const Effort& effort) {
    // Sized beforehand, so that each thread writes to its own elements and no lock is needed.
    std::vector<std::optional<LevelRecord>> levels(plans.size());
    std::atomic<int> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to one thread only, and a slow level does not hold
        // up the others.
        for (int index = next++; index < sizeOf(plans); index = next++) {
            at(levels, index) = buildLevel(at(plans, index), effort);
        }
    };
    std::vector<std::jthread> helpers;
    // Counts from 1 because the calling thread works too; with one thread or fewer it does
    // everything itself.
    for (int helper = 1; helper < threads; ++helper) {
        helpers.emplace_back(work);
    }
    work();
    // Destroying the helpers joins them. Without this, the result could be returned while they are
    // still writing to it.
    helpers.clear();
    return levels;
}

} // namespace design
