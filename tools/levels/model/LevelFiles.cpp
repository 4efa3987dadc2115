/*
 * Reads level files and turns level records back into text. `formatLevel` gives each occupied cell
 * a mark, and then prints the board and the lines that refer to those marks. `withTaps` instead
 * recovers the marks from the board in existing text, so that it can replace the taps and leave
 * the other lines alone. Both end with `writeTaps`, which names cells by their marks and so needs
 * the finished board.
 */
#include "tools/levels/model/LevelFiles.h"

#include "levels/LevelNotation.h"
#include "levels/LevelParser.h"
#include "tools/levels/model/Geometry.h"
#include "tools/levels/model/Lists.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace design {
namespace {

constexpr int WordsPerLine = 12;

/// What stands in each cell of a file's board; nothing for an empty cell.
using Marks = CellMap<std::string>;

// Fourteen taps make a line of twelve and a line of two, each with its own `taps` word. Without
// taps nothing is written.
void writeTaps(std::ostream& out, std::span<const TapRecord> taps, const Marks& marks) {
    for (int index = 0; index < sizeOf(taps); ++index) {
        out << (index % WordsPerLine == 0 ? "taps " : " ");
        out << marks[at(taps, index).cell] << '@' << at(taps, index).tick;
        if ((index + 1) % WordsPerLine == 0 || index + 1 == sizeOf(taps)) {
            out << '\n';
        }
    }
}

void writeEngines(std::ostream& out, const StartStationRecord& station) {
    Direction heading;
    for (const EngineRecord& engine : station.engines) {
        // A direction is written only where it differs from the one before, so engines in a row
        // that head the same way share one word.
        if (engine.direction != heading) {
            heading = engine.direction;
            out << ' '
                << std::ranges::find(notation::Directions, heading, &notation::NamedDirection::direction)
                       ->name;
        }
        // Colours count from 1, the table of names from 0. The piece codes below are shifted in
        // the same way.
        out << ' ' << at(notation::ColourNames, engine.colour - 1) << '@' << engine.delay;
    }
}

void writeBoard(std::ostream& out, const Marks& marks) {
    out << "board\n";
    for (const Cell cell : AllCells) {
        out << (marks[cell].empty() ? notation::EmptyMark : marks[cell]);
        out << (cell.column == grid::Columns - 1 ? '\n' : ' ');
    }
}

} // namespace

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are in the file, here and in `writeFile`.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, std::string_view text) {
    // By way of a rename, so that a build running alongside never embeds half a level.
    std::filesystem::path draft = path;
    // The draft lies in the same folder as the target, so the rename does not have to move data
    // between file systems.
    draft += ".tmp";
    std::ofstream out(draft, std::ios::binary);
    out << text;
    // Closed before the check, because buffered text may fail to reach the disk only at this
    // point.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
    std::filesystem::rename(draft, path);
}

std::string levelName(int number) {
    const std::string digits = std::to_string(number);
    // The size is unsigned, so 3 - size is computed only where it cannot wrap: 7 gets two zeros,
    // 1234 none.
    return std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

std::filesystem::path levelPath(const std::filesystem::path& folder, int number) {
    return folder / (levelName(number) + ".level");
}

LevelRecord readLevel(const std::filesystem::path& path) {
    return parseLevel(path.string(), readFile(path));
}

std::vector<LevelRecord> readCatalogue(const std::filesystem::path& folder) {
    std::vector<LevelRecord> levels;
    // Levels count from 1. One unreadable file throws, and the whole read ends with it.
    for (int number = 1; number <= LevelCount; ++number) {
        levels.push_back(readLevel(levelPath(folder, number)));
    }
    return levels;
}

std::string formatLevel(const LevelRecord& level, std::string_view comment) {
    Marks marks;
    for (const EndStationRecord& station : level.endStations) {
        marks[station.cell] = at(notation::EndStationMarks, station.colour - 1);
    }

    // Collected apart, because these lines come after the board in the file, but the marks they
    // use are given out while the board is still being filled.
    std::ostringstream starts;
    int startCount = 0;
    for (const StartStationRecord& station : level.startStations) {
        marks[station.cell] = at(notation::StartStationMarks, startCount++);
        starts << "start " << marks[station.cell];
        writeEngines(starts, station);
        starts << '\n';
    }

    std::ostringstream switches;
    std::ostringstream extras;
    int switchCount = 0;
    for (const PieceRecord& entry : level.pieces) {
        const std::string_view first = at(notation::PieceMarks, entry.codes.front() - 1);
        if (entry.isSwitch()) {
            // A switch's mark is a label and says nothing of its shape, so the alternatives are
            // spelled out on a line of their own.
            marks[entry.cell] = at(notation::SwitchMarks, switchCount++);
            switches << "switch " << marks[entry.cell];
            for (const int code : entry.codes) {
                switches << ' ' << at(notation::PieceMarks, code - 1);
            }
            switches << '\n';
        } else if (marks[entry.cell].empty()) {
            marks[entry.cell] = first;
        } else {
            // The board has room for one mark in a cell. A plain piece on a cell already marked is
            // therefore listed by row and column.
            extras << "also " << first << ' ' << entry.cell.row << ' ' << entry.cell.column << '\n';
        }
    }

    std::ostringstream out;
    out << "# " << comment << '\n';
    if (level.hint) {
        out << "hint " << level.hint->name << '\n';
    }
    writeBoard(out, marks);
    out << switches.str() << starts.str() << extras.str();
    writeTaps(out, level.taps, marks);
    return out.str();
}

std::string withoutTaps(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::string out;
    // The newline is added for every line, also for one that was emptied, which is what keeps the
    // line numbers. A last line without a newline gains one.
    for (std::string line; std::getline(in, line); out += '\n') {
        std::string first;
        std::istringstream(line) >> first;
        out += first == "taps" ? "" : line;
    }
    return out;
}

std::string withTaps(std::string_view text, std::span<const TapRecord> taps) {
    std::istringstream in{std::string(text)};
    std::ostringstream out;
    Marks marks;
    // Equal to `Rows` means outside the board. The word `board` sets it to 0, and after the last
    // row it is back at `Rows`.
    int row = grid::Rows;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "taps") {
            continue;
        }
        out << line << '\n';
        if (first == "board") {
            // Blank lines and comments between the rows are copied but do not count as rows.
            row = 0;
        } else if (row < grid::Rows && !first.empty() && !first.starts_with('#')) {
            marks[{row, 0}] = first;
            // The first word has already been taken from the stream, so reading goes on at column
            // 1.
            for (int column = 1; column < grid::Columns; ++column) {
                words >> marks[{row, column}];
            }
            ++row;
        }
    }
    // The new taps go to the end of the text, wherever the old ones stood.
    writeTaps(out, taps, marks);
    return out.str();
}

} // namespace design
