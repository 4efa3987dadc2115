/*
 * Carries out the commands of the level tool on the catalogue folder and the plan file. Planning
 * measures the hand-made levels and writes plans for the rest; generating and retaking read those
 * plans back and build level files from them. Solving works on level files given by path, and
 * checking and drawing sheets only read the catalogue. Faults in the levels themselves show in the
 * returned bool, while unusable arguments throw.
 */
#include "tools/levels/Commands.h"

#include "levels/LevelParser.h"
#include "tools/levels/Sheet.h"
#include "tools/levels/check/Report.h"
#include "tools/levels/check/Rules.h"
#include "tools/levels/check/Shape.h"
#include "tools/levels/generate/Builder.h"
#include "tools/levels/model/LevelFiles.h"
#include "tools/levels/model/Lists.h"
#include "tools/levels/model/Solver.h"
#include "tools/levels/plan/Planner.h"

#include <cstdlib>
#include <iostream>
#include <numeric>
#include <stdexcept>

namespace design {
namespace {

/// The plans of the numbered levels; all of them if no number is given.
std::vector<LevelPlan> select(const std::vector<LevelPlan>& plans, const std::vector<int>& numbers) {
    // The result follows the order of the numbers, not that of the plans, and a number given twice
    // is selected twice.
    std::vector<LevelPlan> selected;
    for (const int number : numbers) {
        const auto plan = std::ranges::find(plans, number, &LevelPlan::number);
        if (plan == plans.end()) {
            throw std::runtime_error("level " + std::to_string(number) + " is not in the plan");
        }
        selected.push_back(*plan);
    }
    return numbers.empty() ? plans : selected;
}

// A level that cannot be built does not hold up the others: it is named on the error stream, its
// file is not written, and the result turns false once the rest are done.
bool build(const std::vector<LevelPlan>& plans, const Options& options) {
    const std::vector<std::optional<LevelRecord>> levels = buildLevels(plans, options.threads);
    bool allBuilt = true;
    for (int index = 0; index < sizeOf(plans); ++index) {
        const LevelPlan& plan = at(plans, index);
        if (const std::optional<LevelRecord>& level = at(levels, index)) {
            const std::string comment =
                "Built to the plan by kessvale-levels, take " + std::to_string(plan.take);
            writeFile(levelPath(options.catalogue, plan.number), formatLevel(*level, comment + '.'));
        } else {
            std::cerr << "level " << plan.number << " could not be built: retake it, or ease its plan\n";
            allBuilt = false;
        }
    }
    return allBuilt;
}

bool solveFile(const std::filesystem::path& path) {
    const std::string text = readFile(path);
    // The old taps may name switches that an edit has taken away.
    LevelRecord level = parseLevel(path.string(), withoutTaps(text));
    // A file name that does not begin with digits gives 0 here, and that number then sets both the
    // pace for the solver and the fairness check.
    const int number = std::atoi(path.stem().c_str());

    Faults faults = soundnessFaults(level);
    // The solver is run only on a level without soundness faults.
    if (faults.empty()) {
        if (const auto taps = solve(level, fairPace(number))) {
            level.taps = *taps;
            // The new taps are saved before fairness is judged, so the file can change even when
            // this returns false. If no solution is found, it stays as it was.
            writeFile(path, withTaps(text, level.taps));
            faults = fairnessFaults(level, number);
        } else {
            faults.emplace_back("found no way to win it at a fair pace");
        }
    }
    for (const std::string& fault : faults) {
        std::cerr << path.string() << ": " << fault << '\n';
    }
    return faults.empty();
}

} // namespace

bool checkCommand(const Options& options) {
    const int faults = reportCatalogue(readCatalogue(options.catalogue), std::cout);
    std::cout << faults << " off\n";
    return faults == 0;
}

bool planCommand(const Options& options) {
    std::vector<Profile> handMade;
    handMade.reserve(HandMadeLevels.size());
    for (const int number : HandMadeLevels) {
        // The planner needs the profiles of the hand-made levels, since the targets are set for
        // the catalogue as a whole.
        handMade.push_back(profileOf(readLevel(levelPath(options.catalogue, number)), number));
    }
    const std::vector<Profile> catalogue = planCatalogue(handMade, options.seed);

    std::vector<LevelPlan> plans;
    for (const Profile& profile : catalogue) {
        if (!contains(HandMadeLevels, profile.number)) {
            // Each plan starts at take 0, so planning again also discards the takes that retakes
            // have counted up.
            plans.push_back({profile.number, 0, profile});
        }
    }
    writeFile(options.plan, formatPlans(plans));

    std::vector<Figure> planned = catalogueShape();
    // Figures of the build stage depend on finished levels, so a plan cannot be held to them yet.
    std::erase_if(planned, [](const Figure& figure) { return figure.stage == Figure::Stage::Build; });
    return reportFigures(planned, catalogue, std::cout) == 0;
}

bool generateCommand(const Options& options) {
    return build(select(parsePlans(readFile(options.plan)), options.numbers), options);
}

bool retakeCommand(const Options& options) {
    // An empty list has to be refused here, because the selection below would read it as all
    // levels and rebuild them without a new take.
    if (options.numbers.empty()) {
        throw std::runtime_error("retake needs the numbers of the levels");
    }
    std::vector<LevelPlan> plans = parsePlans(readFile(options.plan));
    for (LevelPlan& plan : plans) {
        // Membership is what counts, so a number given twice still raises its take by one.
        plan.take += contains(options.numbers, plan.number) ? 1 : 0;
    }
    // Selecting after the takes are raised gives the builder the new ones, and selecting before
    // the file is written means that an unknown number throws while the plan file is still
    // unchanged.
    const std::vector<LevelPlan> selected = select(plans, options.numbers);
    writeFile(options.plan, formatPlans(plans));
    return build(selected, options);
}

bool solveCommand(const Options& options) {
    if (options.paths.empty()) {
        throw std::runtime_error("solve needs a level file");
    }
    // Files are counted rather than chained with a logical and, so a failure in one does not keep
    // the next from being solved.
    return countIf(options.paths, solveFile) == sizeOf(options.paths);
}

bool sheetCommand(const Options& options) {
    if (options.paths.size() != 1) {
        throw std::runtime_error("sheet needs one folder to write to");
    }
    std::vector<int> numbers = options.numbers;
    if (numbers.empty()) {
        numbers.resize(LevelCount);
        std::iota(numbers.begin(), numbers.end(), 1);
    }
    std::filesystem::create_directories(options.paths.front());
    std::vector<SheetEntry> entries;
    for (const int number : numbers) {
        entries.push_back({number, readLevel(levelPath(options.catalogue, number))});
        // A sheet is written when it holds a full band, or at the last number, which flushes a
        // sheet that is only partly filled. The file takes its name from the first level on it.
        if (sizeOf(entries) == LevelsPerBand || number == numbers.back()) {
            drawSheet(entries, options.assets,
                      options.paths.front() / (levelName(entries.front().number) + ".png"));
            entries.clear();
        }
    }
    return true;
}

} // namespace design
