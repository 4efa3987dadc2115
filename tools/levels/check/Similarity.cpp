/*
 * Finds, for each level after the first, the earlier level whose board it overlaps most. A board
 * becomes a picture, with its occupied cells numbered and grouped by what stands on them, and two
 * pictures are laid over each other at the shift where most cells agree. Only the newer level is
 * mirrored; its plain picture then joins the list that later levels are compared with.
 */
#include "tools/levels/check/Similarity.h"

#include "tools/levels/model/Board.h"
#include "tools/levels/model/Lists.h"

#include <map>

namespace design {
namespace {

struct Mirror {
    bool leftRight = false;
    bool topBottom = false;

    Cell of(Cell cell) const {
        return {topBottom ? grid::Rows - 1 - cell.row : cell.row,
                leftRight ? grid::Columns - 1 - cell.column : cell.column};
    }

    // The piece has to be mirrored along with its cell: with leftRight set, one that joins right
    // and bottom becomes the one that joins left and bottom.
    int of(int code) const {
        Sides sides = 0;
        for (const Side side : AllSides) {
            const bool flips = side == Side::Left || side == Side::Right ? leftRight : topBottom;
            sides |= has(sidesOfPiece(code), side) ? only(flips ? opposite(side) : side) : 0;
        }
        return pieceJoining(sides);
    }
};

constexpr std::array<Mirror, 4> Mirrors{{{false, false}, {true, false}, {false, true}, {true, true}}};

/// Cells are numbered on a grid wide enough for the difference of two numbers to tell the shift.
constexpr int Stride = 2 * grid::Columns;
// Rows differ by at most Rows - 1 and columns by at most Columns - 1, so no shift reaches this
// bound and every vote lands inside the array.
constexpr int LargestShift = grid::Rows * Stride;

/// The cells of a board, grouped by what stands on them.
struct Picture {
    std::map<int, std::vector<int>> cellsByKind;
    int size = 0;
};

/// Negative for a station; otherwise one bit for each piece.
int kindOf(const Square& square, Mirror mirror) {
    if (square.station) {
        return square.station == colour::None ? -1 : -2;
    }
    int kind = 0;
    for (const int code : square.codes) {
        kind |= 1 << mirror.of(code);
    }
    return kind;
}

Picture pictureOf(const Board& board, Mirror mirror) {
    Picture picture;
    for (const Cell cell : AllCells) {
        if (!board[cell].isEmpty()) {
            const Cell seen = mirror.of(cell);
            picture.cellsByKind[kindOf(board[cell], mirror)].push_back(seen.row * Stride + seen.column);
            ++picture.size;
        }
    }
    return picture;
}

/// Each pair of like cells votes for the shift that lays one on the other.
int mostShared(const Picture& a, const Picture& b) {
    // All kinds vote in the same array, because one shift has to serve the whole board.
    std::array<int, 2 * LargestShift + 1> votes{};
    int most = 0;
    for (const auto& [kind, cells] : a.cellsByKind) {
        const auto others = b.cellsByKind.find(kind);
        if (others == b.cellsByKind.end()) {
            continue;
        }
        for (const int cell : cells) {
            for (const int other : others->second) {
                most = std::max(most, ++at(votes, LargestShift + cell - other));
            }
        }
    }
    return most;
}

bool isCloser(const Likeness& a, const Likeness& b) {
    // Compares the fractions shared / together without dividing: 30 of 50 beats 20 of 40, as 1200
    // > 1000. A tie is not closer, so the earlier find stays.
    return a.shared * b.together > b.shared * a.together;
}

} // namespace

std::vector<Likeness> closestLikenesses(std::span<const LevelRecord> levels) {
    std::vector<Picture> earlier;
    std::vector<Likeness> likenesses;
    for (const LevelRecord& level : levels) {
        const Board board(level);
        const int number = sizeOf(earlier) + 1;
        Likeness closest{1, number};
        for (const Mirror mirror : Mirrors) {
            const Picture picture = pictureOf(board, mirror);
            for (int other = 1; other < number; ++other) {
                const Picture& theirs = at(earlier, other - 1);
                const int shared = mostShared(picture, theirs);
                // Shared cells stand in both pictures and must count once: sizes 40 and 44 with 30
                // shared make 54 together.
                const Likeness likeness{other, number, shared, picture.size + theirs.size - shared};
                closest = isCloser(likeness, closest) ? likeness : closest;
            }
        }
        if (number > 1) {
            likenesses.push_back(closest);
        }
        // One unmirrored picture is enough, since mirroring the newer board covers all four ways
        // that the two can face each other.
        earlier.push_back(pictureOf(board, {}));
    }
    return likenesses;
}

} // namespace design
