/*
 * Searches depth-first for a way over the grid from one port of a link to the other, and keeps the
 * cheapest it meets. `run` steps into the next cell and `pass` decides how to leave that cell, so
 * the two call each other until a path reaches the goal, where `consider` prices it. They share
 * `path` and `onPath`, which each step extends and then restores on its way back.
 */
#include "tools/levels/generate/Surveyor.h"

#include <limits>

namespace design {
namespace {

constexpr int CostOfACurve = 10;
constexpr int Whim = 30;

class Surveyor {
public:
    // The two weights are drawn once for each surveyor, so that all paths of one survey are priced
    // alike.
    Surveyor(const Network& board, const Link& wanted, PathWish pathWish, Random& dice)
        : network(board), link(wanted), wish(pathWish), random(dice),
          goal(board.nodes()[wanted.to.node].cell), costOfAPiece(dice.below(10)),
          costOfACrossing(dice.below(40)) {}

    Path survey() {
        const Cell origin = network.nodes()[link.from.node].cell;
        // A loop back to its own cell can return with three curves only at right angles to the
        // side it left by. Leaving by the right, it needs a fourth to come in by the left.
        const int curves = random.percent(origin == goal ? 50 : 8) ? 4 : 3;
        for (const Side side : AllSides) {
            if (isFree(link.from, side)) {
                run(origin, side, curves, {});
            }
        }
        return best;
    }

private:
    struct Progress {
        int curves = 0;
        int crossings = 0;
    };

    // A start node offers each port one side only: port 0 the side of its heading, port 1 the
    // opposite one. Other nodes take any side without track.
    bool isFree(Port port, Side side) const {
        const Node& node = network.nodes()[port.node];
        const bool allowed = node.kind != NodeKind::Start || side == turned(node.heading, 2 * port.index);
        return allowed && !has(network.sidesAt(node.cell), side);
    }

    bool isAhead(Cell cell, Side heading) const {
        const Direction step = directionOf(heading);
        return step.xVel != 0 ? cell.row == goal.row && (goal.column - cell.column) * step.xVel > 0
                              : cell.column == goal.column && (goal.row - cell.row) * step.yVel > 0;
    }

    /// Goes straight on from `cell` as far as it can, and tries a curve wherever there is room for one.
    void run(Cell cell, Side heading, int curvesLeft, Progress progress) {
        // Without curves left, only a goal straight ahead can still be reached, so other branches
        // are cut here.
        if (curvesLeft == 0 && !isAhead(cell, heading)) {
            return;
        }
        const Cell next = neighbour(cell, heading);
        if (!isOnGrid(next) || onPath[next]) {
            return;
        }
        path.push(heading);
        // The goal is itself the cell of a node, so it has to be tested before `hasNode` turns the
        // path away.
        if (next == goal) {
            consider(progress);
        } else if (!network.hasNode(next)) {
            onPath[next] = true;
            pass(next, heading, curvesLeft, progress);
            onPath[next] = false;
        }
        path.pop();
    }

    void pass(Cell cell, Side heading, int curvesLeft, Progress progress) {
        const Sides sides = network.sidesAt(cell);
        // Track that runs exactly across the heading may be crossed, but only straight on. For a
        // heading of Right that is Top and Bottom, 1 | 4 = 5. Any other track in the cell ends
        // this branch.
        if (sides == (only(turned(heading, 1)) | only(turned(heading, -1)))) {
            run(cell, heading, curvesLeft, {progress.curves, progress.crossings + 1});
        } else if (sides == 0) {
            run(cell, heading, curvesLeft, progress);
            if (curvesLeft > 0) {
                // Counted only after the straight run above, which must not pay for a curve.
                ++progress.curves;
                run(cell, turned(heading, 1), curvesLeft - 1, progress);
                run(cell, turned(heading, -1), curvesLeft - 1, progress);
            }
        }
    }

    void consider(Progress progress) {
        if (!isFree(link.to, opposite(path.back()))) {
            return;
        }
        // The path has one heading for each cell entered. The goal needs no new piece and a
        // crossing reuses a cell with track, so 6 headings with 1 crossing lay 4 pieces.
        const int pieces = path.size() - 1 - progress.crossings;
        const int cost = CostOfACurve * progress.curves + costOfAPiece * std::abs(pieces - wish.pieces) +
                         costOfACrossing * std::abs(progress.crossings - wish.crossings) + random.below(Whim);
        if (cost < bestCost) {
            bestCost = cost;
            best = path;
        }
    }

    const Network& network;
    const Link& link;
    PathWish wish;
    Random& random;
    Cell goal;
    int costOfAPiece;
    int costOfACrossing;

    Path path;
    CellMap<bool> onPath;
    Path best;
    int bestCost = std::numeric_limits<int>::max();
};

} // namespace

Path surveyPath(const Network& network, const Link& link, PathWish wish, Random& random) {
    return Surveyor(network, link, wish, random).survey();
}

} // namespace design
