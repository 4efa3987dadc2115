#pragma once

#include <filesystem>
#include <vector>

namespace design {

/// What the command line says, apart from the command.
struct Options {
    std::filesystem::path catalogue = "levels/catalogue";
    std::filesystem::path plan = "tools/levels/plan.txt";
    std::filesystem::path assets = "assets";
    int threads = 1;
    int seed = 4;
    /// The arguments that are level numbers, and those that are not.
    std::vector<int> numbers;
    std::vector<std::filesystem::path> paths;
};

// Each says whether all went well, and throws `std::runtime_error` when it cannot even try.
bool checkCommand(const Options& options);
bool planCommand(const Options& options);
bool generateCommand(const Options& options);
bool retakeCommand(const Options& options);
bool solveCommand(const Options& options);
bool sheetCommand(const Options& options);

} // namespace design
