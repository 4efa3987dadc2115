/*
 * Fills the catalogue around the hand-made levels by simulated annealing. Each step changes two
 * open levels together, then weighs how far the catalogue is from its figures plus the strain
 * within the two levels. Sizes are settled first, and the timetables are then drafted for them and
 * annealed in a second pass. A single generator runs through it all, so the same input and seed
 * give the same plan, and an added or moved draw changes it.
 */
#include "tools/levels/plan/Planner.h"

#include "tools/levels/check/Shape.h"
#include "tools/levels/model/LevelFiles.h"
#include "tools/levels/plan/Ledger.h"
#include "tools/levels/plan/Strain.h"
#include "tools/levels/plan/Tweaks.h"

namespace design {
namespace {

struct Pass {
    Figure::Stage stage;
    Cooling cooling;
    void (*tweak)(Profile&, Profile&, Random&);
    int (*strain)(const Profile&);
};

// The numbers are steps, hottest and coldest. Halfway through, the cube of a half leaves an eighth
// of the range, so the temperature is already down to 12 + 688 / 8 = 98.
constexpr Pass SizesPass{Figure::Stage::Sizes, {12'000'000, 700, 12}, tweakSizes, sizeStrain};
constexpr Pass TimetablePass{Figure::Stage::Timetable, {6'000'000, 300, 12}, tweakTimetable, timetableStrain};

/// Mostly one close by, since a trade within a band keeps the band's figures as well.
int pickPartner(const std::vector<int>& open, int number, Random& random) {
    // Drawn once, outside the loop, so that rejected picks do not shift the odds. The loop ends
    // only if `open` has another level in the same band, or any other level when the band does not
    // matter.
    const bool sameBand = random.percent(70);
    while (true) {
        const int partner = random.pick(open);
        if (partner != number &&
            (!sameBand || (partner - 1) / LevelsPerBand == (number - 1) / LevelsPerBand)) {
            return partner;
        }
    }
}

/// Anneals the levels whose numbers are `open` towards the figures of one stage.
void anneal(std::vector<Profile>& catalogue, const std::vector<int>& open, const Pass& pass, Random& random) {
    std::vector<Figure> figures = catalogueShape();
    std::erase_if(figures, [&pass](const Figure& figure) { return figure.stage != pass.stage; });
    Ledger ledger(std::move(figures), catalogue);

    Profile tweaked;
    Profile tweakedPartner;
    for (int step = 0; step < pass.cooling.steps; ++step) {
        Profile& level = at(catalogue, random.pick(open) - 1);
        Profile& partner = at(catalogue, pickPartner(open, level.number, random) - 1);
        tweaked = level;
        tweakedPartner = partner;
        pass.tweak(tweaked, tweakedPartner, random);

        // Has to be taken before the ledger sees the tweaked levels. The strain of the other
        // levels is the same on both sides and is left out.
        const std::int64_t limit = ledger.cost() + pass.strain(level) + pass.strain(partner) +
                                   random.tolerance(pass.cooling.temperatureAt(step));
        ledger.update(tweaked);
        ledger.update(tweakedPartner);
        if (ledger.cost() + pass.strain(tweaked) + pass.strain(tweakedPartner) <= limit) {
            level = tweaked;
            partner = tweakedPartner;
        } else {
            // The catalogue still holds the old levels, so entering them again undoes the trial.
            ledger.update(level);
            ledger.update(partner);
        }
    }
}

} // namespace

std::vector<Profile> planCatalogue(std::span<const Profile> handMade, int seed) {
    std::vector<Profile> catalogue;
    std::vector<int> open;
    for (int number = 1; number <= LevelCount; ++number) {
        const auto given = std::ranges::find(handMade, number, &Profile::number);
        // Every number gets an entry, so level n is at index n - 1, as the ledger expects.
        // Hand-made levels count towards the figures but are not in `open`, so they are never
        // changed.
        catalogue.push_back(given != handMade.end() ? *given : firstDraft(number));
        if (given == handMade.end()) {
            open.push_back(number);
        }
    }

    Random random(seed);
    anneal(catalogue, open, SizesPass, random);
    for (const int number : open) {
        draftTimetable(at(catalogue, number - 1), random);
    }
    anneal(catalogue, open, TimetablePass, random);
    return catalogue;
}

} // namespace design
