/*
 * Runs the level tool from the command line. The first word picks an entry of `Commands`, the
 * remaining words become one `Options` value, and the chosen function gets that value. The exit
 * status is 0 if the command returns true and 1 if it returns false; it is 2 for an unknown
 * command or after an exception.
 */
#include "tools/levels/Commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace {

constexpr std::string_view Usage = R"(Usage: kessvale-levels COMMAND [OPTION VALUE]... [ARGUMENT]...

  check                     Check every level, and print each figure beside its target.
  solve FILE...             Find fair winning taps, and write them into the files.
  sheet FOLDER [NUMBER...]  Draw contact sheets, twenty levels to a picture.
  generate [NUMBER...]      Build levels to the plan; all of them if none is named.
  retake NUMBER...          Replace levels by their next takes, and note that in the plan.
  plan                      Write a new plan around the hand-made levels.

The defaults suit the root of the repository:
  --catalogue levels/catalogue    --plan tools/levels/plan.txt    --assets assets
  --threads (one for each core)   --seed 4 (of a new plan)
)";

struct Command {
    std::string_view name;
    bool (*run)(const design::Options&);
};

// A new command also needs a larger array size here and a line in `Usage`.
constexpr std::array<Command, 6> Commands{{
    {"check", design::checkCommand},
    {"solve", design::solveCommand},
    {"sheet", design::sheetCommand},
    {"generate", design::generateCommand},
    {"retake", design::retakeCommand},
    {"plan", design::planCommand},
}};

// The whole word has to be a number that fits an `int`: "12" gives 12, while "12a" gives nothing
// because parsing stops before the end.
std::optional<int> numberIn(std::string_view word) {
    int number = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, number);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

void setOption(design::Options& options, std::string_view name, std::string_view value) {
    // Parsed ahead for every option but required by two. If `--threads` or `--seed` has a value
    // that is no number, its branch fails and the chain ends in the exception.
    const std::optional<int> number = numberIn(value);
    if (name == "--catalogue") {
        options.catalogue = value;
    } else if (name == "--plan") {
        options.plan = value;
    } else if (name == "--assets") {
        options.assets = value;
    } else if (name == "--threads" && number) {
        options.threads = *number;
    } else if (name == "--seed" && number) {
        options.seed = *number;
    } else {
        throw std::runtime_error("cannot make sense of " + std::string(name) + ' ' + std::string(value));
    }
}

design::Options readOptions(std::span<char*> words) {
    design::Options options;
    // Set before the words are read, so that `--threads` overrides it.
    options.threads = static_cast<int>(std::thread::hardware_concurrency());
    for (std::size_t index = 0; index < words.size(); ++index) {
        const std::string_view word = words[index];
        if (word.starts_with("--")) {
            // The next word is taken as the value whatever it looks like, even if it starts with
            // dashes itself.
            if (++index == words.size()) {
                throw std::runtime_error(std::string(word) + " needs a value");
            }
            setOption(options, word, words[index]);
        } else if (const std::optional<int> number = numberIn(word)) {
            // Numbers and paths may be mixed: `out 3 17` gives the path "out" and the numbers 3
            // and 17. A folder with a bare number for a name would count as a number.
            options.numbers.push_back(*number);
        } else {
            options.paths.emplace_back(word);
        }
    }
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::span words(argv, static_cast<std::size_t>(argc));
    const auto* command = std::ranges::find(Commands, argc > 1 ? words[1] : "", &Command::name);
    if (command == Commands.end()) {
        std::cerr << Usage;
        return 2;
    }
    try {
        // The options are read inside the `try`, so that a bad option is reported in the same way
        // as a command that throws.
        return command->run(readOptions(words.subspan(2))) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "kessvale-levels: " << error.what() << '\n';
        return 2;
    }
}
