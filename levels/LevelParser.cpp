/*
 * Reads a level file from top to bottom into one record and throws at the first thing that breaks
 * the form. The main loop hands the words of a line to the reader for its keyword, and the board
 * reader pulls its rows from the same source. Switch letters and start digits on the board are
 * kept as marks, which later lines look up, so the board has to come before them. A last check
 * finds marks that no line described. All readers share the line counter, which labels the errors.
 */
#include "levels/LevelParser.h"

#include "levels/LevelNotation.h"
#include "texts/Lang.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <span>
#include <utility>

namespace {

using Words = std::span<const std::string_view>;

// The size is written out, so it has to grow with each new entry.
constexpr std::array<HintRecord, 6> Hints{{
    {"Level1", Lang::Level1},
    {"Level3", Lang::Level3},
    {"Level9", Lang::Level9},
    {"Level15", Lang::Level15},
    {"Level23", Lang::Level23},
    {"Level40", Lang::Level40},
}};

/// Over eight hours of play, and far from where tick arithmetic could overflow.
constexpr int MaxTick = 1'000'000;

// The words are views into `line`, so the text must outlive them. For the last word `end` may be
// npos: `substr` then takes what is left, and the next search finds nothing and ends the loop.
// Counting `\r` as a blank keeps it off the last word of a line that ends in `\r\n`.
std::vector<std::string_view> splitWords(std::string_view line) {
    constexpr std::string_view Blanks = " \t\r";
    std::vector<std::string_view> words;
    for (auto begin = line.find_first_not_of(Blanks); begin != std::string_view::npos;) {
        const auto end = line.find_first_of(Blanks, begin);
        words.push_back(line.substr(begin, end - begin));
        begin = line.find_first_not_of(Blanks, end);
    }
    return words;
}

// The mark `┌` is at index 3 of the piece marks, so it gives code 4.
std::optional<int> codeOf(std::string_view word, Words names) {
    const auto found = std::find(names.begin(), names.end(), word);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin()) + 1;
}

// The size test is needed because `find` also accepts an empty word and a run such as `ab`.
bool isOneOf(std::string_view word, std::string_view marks) {
    return word.size() == 1 && marks.find(word) != std::string_view::npos;
}

std::string quote(std::string_view word) {
    return '"' + std::string(word) + '"';
}

class Parser {
public:
    Parser(std::string_view fileName, std::string_view text) : name(fileName), rest(text) {}

    // No words means the end of the text, since empty lines are skipped. The record is moved out,
    // so a parser serves for one call.
    LevelRecord parse() {
        for (auto words = nextLine(); !words.empty(); words = nextLine()) {
            readLine(words.front(), Words(words).subspan(1));
        }
        requireComplete();
        return std::move(record);
    }

private:
    /// A switch or a start station on the board, which a later line has to describe.
    struct Mark {
        Cell cell;
        // Where the mark stands, so that a mark left undescribed can be reported there.
        int line = 0;
        bool described = false;
    };

    [[noreturn]] void fail(const std::string& problem) const {
        throw LevelFormatError(std::string(name) + ':' + std::to_string(line) + ": " + problem);
    }

    /// The words of the next line that is neither empty nor a comment; none at the end of the file.
    std::vector<std::string_view> nextLine() {
        while (!rest.empty()) {
            // Without a closing line break `find` gives npos, which `min` cuts to the length of
            // the rest. The second `min` then keeps the step over the break from passing the end.
            const auto length = std::min(rest.find('\n'), rest.size());
            auto words = splitWords(rest.substr(0, length));
            rest.remove_prefix(std::min(length + 1, rest.size()));
            ++line;
            // A `#` starts a comment only at the head of a line. Further on it is read as part of
            // a word.
            if (!words.empty() && !words.front().starts_with('#')) {
                return words;
            }
        }
        return {};
    }

    void readLine(std::string_view keyword, Words arguments) {
        if (keyword == "hint") {
            readHint(arguments);
        } else if (keyword == "board") {
            readBoard(arguments);
        } else if (keyword == "switch") {
            readSwitch(arguments);
        } else if (keyword == "start") {
            readStart(arguments);
        } else if (keyword == "also") {
            readAlso(arguments);
        } else if (keyword == "taps") {
            readTaps(arguments);
        } else {
            fail("unknown keyword " + quote(keyword));
        }
    }

    void readHint(Words arguments) {
        if (record.hint) {
            fail("a level has one hint at most");
        }
        if (arguments.size() != 1) {
            fail("hint takes one name");
        }
        for (const HintRecord& hint : Hints) {
            if (hint.name == arguments.front()) {
                record.hint = hint;
                return;
            }
        }
        fail("unknown hint " + quote(arguments.front()));
    }

    void readBoard(Words arguments) {
        if (std::exchange(hasBoard, true)) {
            fail("a level has one board");
        }
        if (!arguments.empty()) {
            fail("board stands alone on its line");
        }
        // Empty lines and comments may stand between the rows. If the text ends early there are no
        // words, so a short board fails the same check.
        for (int row = 0; row < grid::Rows; ++row) {
            const auto words = nextLine();
            if (std::ssize(words) != grid::Columns) {
                fail("the board needs seven rows of ten marks");
            }
            int column = 0;
            for (const std::string_view word : words) {
                readMark(word, {row, column++});
            }
        }
    }

    // Case matters: `B` is an end station and `b` a switch. End station letters and colour names
    // are listed in the same order, so `G` here and `green` on a start line both give colour 3.
    void readMark(std::string_view word, Cell cell) {
        if (const auto code = codeOf(word, notation::PieceMarks)) {
            record.pieces.push_back({cell, {*code}});
        } else if (const auto colourCode = codeOf(word, notation::EndStationMarks)) {
            record.endStations.push_back({cell, *colourCode});
        } else if (isOneOf(word, notation::SwitchMarks)) {
            addMark(word, cell);
            // It takes its place in reading order now, and its codes from its own line.
            record.pieces.push_back({cell, {}});
        } else if (isOneOf(word, notation::StartStationMarks)) {
            addMark(word, cell);
        } else if (word != notation::EmptyMark) {
            fail("unknown mark " + quote(word));
        }
    }

    void addMark(std::string_view word, Cell cell) {
        // `try_emplace` leaves an existing entry alone and reports it, which is how a repeated
        // mark is noticed.
        if (!marks.try_emplace(word, Mark{cell, line}).second) {
            fail(quote(word) + " is on the board twice");
        }
    }

    // Switches and start stations share one map, so `allowed` is what stops `switch 1` from
    // finding a start station.
    Mark& findMark(std::string_view word, std::string_view allowed, const std::string& kind) {
        const auto found = marks.find(word);
        if (found == marks.end() || !isOneOf(word, allowed)) {
            fail("there is no " + kind + ' ' + quote(word) + " on a board above this line");
        }
        return found->second;
    }

    // Each mark may be described once. Taps use `findMark` directly instead, as the same switch
    // may be tapped many times.
    Cell describeMark(std::string_view word, std::string_view allowed, const std::string& kind) {
        Mark& mark = findMark(word, allowed, kind);
        if (std::exchange(mark.described, true)) {
            fail(kind + ' ' + quote(word) + " is described twice");
        }
        return mark.cell;
    }

    void readSwitch(Words arguments) {
        if (arguments.size() != 3 && arguments.size() != 4) {
            fail("switch takes a letter and two or three pieces");
        }
        const Cell cell = describeMark(arguments.front(), notation::SwitchMarks, "switch");
        // The entry exists, because the board reader added it without codes along with the mark.
        // It is the only piece in its cell, since `also` refuses the cell of a switch.
        std::vector<int>& codes = std::ranges::find(record.pieces, cell, &PieceRecord::cell)->codes;
        for (const std::string_view word : arguments.subspan(1)) {
            const int code = readCode(word, notation::PieceMarks, "piece");
            if (std::ranges::count(codes, code) > 0) {
                fail("the pieces of a switch must differ");
            }
            // The order on the line is kept as the tap order: `switch a ─ └` gives the codes 2 and
            // 3.
            codes.push_back(code);
        }
    }

    void readStart(Words arguments) {
        if (arguments.empty()) {
            fail("start takes a digit, a direction and engines");
        }
        StartStationRecord station;
        station.cell = describeMark(arguments.front(), notation::StartStationMarks, "start station");
        // A direction holds for the engines after it until another one replaces it. In `start 1
        // right blue@0 red@40 up green@80` the first two engines head right and the third heads
        // up.
        std::optional<Direction> heading;
        for (const std::string_view word : arguments.subspan(1)) {
            const auto* named =
                std::ranges::find(notation::Directions, word, &notation::NamedDirection::name);
            if (named != notation::Directions.end()) {
                heading = named->direction;
                continue;
            }
            const auto [colourName, delay] = readTimed(word, "a direction or colour@delay");
            if (!heading) {
                fail("a direction must come before the first engine");
            }
            station.engines.push_back(
                {readCode(colourName, notation::ColourNames, "colour"), *heading, delay});
        }
        if (station.engines.empty()) {
            fail("a start station needs an engine");
        }
        // Start stations are listed in the order of their lines, not of their places on the board.
        record.startStations.push_back(std::move(station));
    }

    void readAlso(Words arguments) {
        if (arguments.size() != 3) {
            fail("also takes a piece, a row and a column");
        }
        const int code = readCode(arguments[0], notation::PieceMarks, "piece");
        // Rows and columns count from 0, so the highest one allowed is one less than their number.
        const Cell cell{readNumber(arguments[1], grid::Rows - 1),
                        readNumber(arguments[2], grid::Columns - 1)};
        // A switch has no codes before its own line and at least two after it, so asking for
        // exactly one turns it away in both states.
        const bool onPlainPiece = std::ranges::any_of(record.pieces, [cell](const PieceRecord& entry) {
            return entry.cell == cell && entry.codes.size() == 1;
        });
        if (!onPlainPiece && std::ranges::count(record.endStations, cell, &EndStationRecord::cell) == 0) {
            fail("also needs a cell with a plain piece or an end station");
        }
        // Being added after the board's pieces, this one is placed later by the loader and so ends
        // up ahead of them in the board list, which draws it beneath them.
        record.pieces.push_back({cell, {code}});
    }

    void readTaps(Words arguments) {
        if (arguments.empty()) {
            fail("taps takes at least one letter@tick");
        }
        for (const std::string_view word : arguments) {
            const auto [letter, tick] = readTimed(word, "letter@tick");
            // Equal ticks are allowed. The check also runs across several `taps` lines, as they
            // all add to one list.
            if (!record.taps.empty() && tick < record.taps.back().tick) {
                fail("tap " + quote(word) + " is earlier than the one before it");
            }
            record.taps.push_back({findMark(letter, notation::SwitchMarks, "switch").cell, tick});
        }
    }

    // Splits at the first `@`, so `red@40` gives `red` and 40. The part before it may be empty,
    // and the caller's lookup then fails.
    std::pair<std::string_view, int> readTimed(std::string_view word, const std::string& expected) const {
        const auto at = word.find('@');
        if (at == std::string_view::npos) {
            fail("expected " + expected + ", found " + quote(word));
        }
        return {word.substr(0, at), readNumber(word.substr(at + 1), MaxTick)};
    }

    int readCode(std::string_view word, Words names, const std::string& kind) const {
        const auto code = codeOf(word, names);
        if (!code) {
            fail("unknown " + kind + ' ' + quote(word));
        }
        return *code;
    }

    int readNumber(std::string_view word, int highest) const {
        int number = 0;
        const char* end = word.data() + word.size();
        const auto result = std::from_chars(word.data(), end, number);
        // Comparing `ptr` with the end refuses trailing text such as `12x`. An empty word or a
        // number too large for an int sets `ec`, but `-1` parses and needs the test for the sign.
        if (result.ec != std::errc{} || result.ptr != end || number < 0 || number > highest) {
            fail(quote(word) + " is not a number from 0 to " + std::to_string(highest));
        }
        return number;
    }

    void requireComplete() {
        // An empty text leaves the counter at 0, and errors count lines from 1. Otherwise a
        // missing part is reported at the last line.
        line = std::max(line, 1);
        if (!hasBoard) {
            fail("there is no board");
        }
        for (const auto& [word, mark] : marks) {
            if (!mark.described) {
                line = mark.line;
                fail("no line describes " + quote(word));
            }
        }
        if (record.startStations.empty() || record.endStations.empty()) {
            fail("a level needs a start station and an end station");
        }
    }

    std::string_view name;
    // The text not yet read. `nextLine` cuts each line off its front.
    std::string_view rest;
    int line = 0;
    bool hasBoard = false;
    // The keys are views into the level text, which must outlive the parser.
    std::map<std::string_view, Mark> marks;
    LevelRecord record;
};

} // namespace

LevelRecord parseLevel(std::string_view name, std::string_view text) {
    return Parser(name, text).parse();
}
