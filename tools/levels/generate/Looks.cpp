/*
 * Puts a price on how a network looks. The link, node and spread judges add to one verdict: faults
 * for what the outline forbids, plain cost for what is merely ugly, and negative cost for what is
 * welcome. Unlaid links and nodes with missing track are expected in the middle of a search, so
 * the judges charge for the missing link and skip the checks that need its path.
 */
#include "tools/levels/generate/Looks.h"

#include <bit>

// The costs in this file are taste, tuned by looking at contact sheets. A blemish that one would just notice
// costs about 20.

namespace design {
namespace {

// With the arguments turned round it measures a shortfall: excess(5, height) is what a height
// lacks to reach 5.
int excess(int value, int limit) {
    return std::max(0, value - limit);
}

/// A curve with room around it is welcome. Two close together are a wiggle if they turn opposite ways, and a
/// hairpin if not.
int costOfCurves(const Path& path) {
    int cost = 0;
    // Zero stands for no curve yet, which is unambiguous because a path can turn at move 1 at the
    // earliest.
    int lastCurve = 0;
    for (int move = 1; move < path.size(); ++move) {
        if (path[move] == path[move - 1]) {
            continue;
        }
        cost -= 6;
        if (lastCurve > 0) {
            // The path is back on the heading it had before the last curve. If not, two turns have
            // reversed it.
            const bool wiggle = path[move] == path[lastCurve - 1];
            const int between = move - lastCurve - 1;
            // With no straight cell between the curves a wiggle costs 14 + 60 = 74 and a hairpin
            // 36. With two between, the wiggle still costs 14 and the hairpin nothing.
            cost += wiggle ? 14 + 30 * excess(2, between) : 36 * excess(1, between);
        }
        lastCurve = move;
    }
    return cost;
}

int costOfLink(const Network& network, const Link& link) {
    const Node& from = network.nodes()[link.from.node];
    const Node& to = network.nodes()[link.to.node];
    const int cells = link.cells();
    int cost = costOfCurves(link.path);
    // A loop has to turn and has no distance to cover, so the charges below would be unfair. It
    // only pays for each cell that it is short of 7.
    if (link.from.node == link.to.node) {
        return cost + 10 * excess(7, cells);
    }
    cost += 16 * excess(link.curves(), 2);
    // A way round something is fine; a way round nothing is padding.
    cost += 2 * (cells + 1 - distance(from.cell, to.cell));
    // Switches that touch are the worst, one cell between them is tolerable, and from the ninth
    // cell on each costs 4.
    if (from.isSwitch() && to.isSwitch()) {
        return cost + (cells == 0 ? 90 : 0) + (cells == 1 ? 10 : 0) + 4 * excess(cells, 8);
    }
    // Beyond the last switch there is nothing left to do but watch.
    const bool leadsHome = from.kind == NodeKind::End || to.kind == NodeKind::End;
    // The square lets a slightly long link pass but not a very long one: 5 cells cost 1, 8 cells
    // cost 16.
    return cost + (leadsHome && cells == 0 ? 30 : 0) + excess(cells, 4) * excess(cells, 4);
}

void judgeLinks(const Network& network, Verdict& verdict) {
    const auto& links = network.links();
    for (int index = 0; index < links.size(); ++index) {
        const Link& link = links[index];
        if (!link.isLaid()) {
            verdict.fault(1, 320);
            continue;
        }
        verdict.cost += costOfLink(network, link);
        // A link between two stations offers the player no decision at all.
        verdict.fault(
            int{!network.nodes()[link.from.node].isSwitch() && !network.nodes()[link.to.node].isSwitch()},
            300);
        // Two links between the same two nodes make a choice of no consequence.
        for (int earlier = 0; earlier < index && link.from.node != link.to.node; ++earlier) {
            if (links[earlier].touches(link.from.node) && links[earlier].touches(link.to.node)) {
                verdict.cost += 70;
            }
        }
    }
}

int costOfPair(const Node& a, const Node& b, Look look) {
    const int rows = std::abs(a.cell.row - b.cell.row);
    const int columns = std::abs(a.cell.column - b.cell.column);
    int cost = 0;
    // Crowding counts only among switches or among stations; a switch next to a station is free
    // here. Touching diagonally costs less than side by side.
    if (rows <= 1 && columns <= 1) {
        const bool sideBySide = rows + columns == 1;
        if (a.isSwitch() && b.isSwitch()) {
            cost += sideBySide ? 50 : 22;
        } else if (!a.isSwitch() && !b.isSwitch()) {
            cost += sideBySide ? 45 : 16;
        }
    }
    // Sharing a row or column with one's own sort earns a little, and four times as much on a
    // ladder.
    if (a.isSwitch() == b.isSwitch() && (rows == 0 || columns == 0)) {
        cost -= look == Look::Ladder ? 8 : 2;
    }
    return cost;
}

// False while a link is missing or two ports share a side. The checks on a node's sides rely on
// this.
bool isLaidAround(const Network& network, const Node& node) {
    return std::popcount(static_cast<unsigned>(network.sidesAt(node.cell))) == node.ports;
}

/// The heading after the first cell beyond a port; the port's own side if that cell is no curve.
Side headingBeyond(const Network& network, Cell cell, Side side) {
    const Cell next = neighbour(cell, side);
    if (network.hasNode(next)) {
        return side;
    }
    // Track that leaves to the right enters the next cell from the left; if that cell joins left
    // and bottom, the heading becomes bottom.
    return exitOf(pieceJoining(network.sidesAt(next)), opposite(side)).value_or(side);
}

/// Curves and crossings right beside a node make it hard to read.
int costOfSurroundings(const Network& network, int index) {
    const Node& node = network.nodes()[index];
    std::array<Side, MostPorts> sides{};
    std::array<bool, MostPorts> curves{};
    int cost = 0;
    for (int port = 0; port < node.ports; ++port) {
        const Side side = at(sides, port) = network.sideOf({index, port});
        at(curves, port) = headingBeyond(network, node.cell, side) != side;
        cost += node.isSwitch() && network.sidesAt(neighbour(node.cell, side)) == EverySide ? 7 : 0;
    }
    // For a station only the first port counts, and a curve right after a start is the worse one.
    if (!node.isSwitch()) {
        return curves.front() ? (node.kind == NodeKind::Start ? 35 : 10) : 0;
    }
    for (const Join join : joinsOf(node.kind)) {
        // A way straight through the switch is not charged. One that turns pays for a curve at
        // either end, as the bends then follow each other directly.
        if (at(sides, join.from) != opposite(at(sides, join.to))) {
            cost += 26 * (int{at(curves, join.from)} + int{at(curves, join.to)});
        }
    }
    return cost;
}

/// Track that closes on itself within two by two cells.
int countKnots(const Network& network) {
    return countIf(AllCells, [&network](Cell cell) {
        // Two corners are enough. Track leaving the top left cell to the right and downwards, and
        // the bottom right cell to the left and upwards, has to meet in the other two.
        const Sides topLeft = sidesOfPiece(piece::RightBottom);
        const Sides bottomRight = sidesOfPiece(piece::LeftTop);
        return (network.sidesAt(cell) & topLeft) == topLeft &&
               (network.sidesAt({cell.row + 1, cell.column + 1}) & bottomRight) == bottomRight;
    });
}

void judgeNodes(const Network& network, const Brief& brief, Verdict& verdict) {
    int innerEnds = 0;
    int enteredFromBelow = 0;
    int twoCurves = 0;
    for (int index = 0; index < network.nodes().size(); ++index) {
        const Node& node = network.nodes()[index];
        for (int earlier = 0; earlier < index; ++earlier) {
            verdict.cost += costOfPair(network.nodes()[earlier], node, brief.look);
        }
        // The distances above need only the cells, but what follows needs the side of each port.
        if (!isLaidAround(network, node)) {
            continue;
        }
        verdict.cost += costOfSurroundings(network, index);
        if (node.kind == NodeKind::End) {
            innerEnds += isOnEdge(node.cell) ? 0 : 1;
            enteredFromBelow += network.sidesAt(node.cell) == only(Side::Bottom) ? 1 : 0;
        } else if (node.kind == NodeKind::Fork) {
            // No track lies opposite the trunk, so both branches curve away from it.
            twoCurves += has(network.sidesAt(node.cell), opposite(network.sideOf({index, 0}))) ? 0 : 1;
        } else if (node.kind == NodeKind::Slip) {
            // The first two ports of a slip have to form a straight line.
            verdict.fault(int{network.sideOf({index, 0}) != opposite(network.sideOf({index, 1}))}, 200);
        }
    }
    // The brief's wishes only cost something when missed, in either direction; they never rule a
    // network out.
    verdict.cost += 26 * std::abs(innerEnds - brief.innerEndStations);
    verdict.cost += 20 * std::abs(twoCurves - brief.twoCurveSwitches);
    verdict.fault(excess(brief.outline.buriedPieces, enteredFromBelow), 100);
}

/// The empty patches of two by three cells within the bounds.
int countGaps(const Network& network, const Bounds& bounds) {
    int gaps = 0;
    const unsigned inside = (1U << bounds.width()) - 1;
    unsigned above = 0;
    unsigned pairsAbove = 0;
    for (int row = bounds.top; row <= bounds.bottom; ++row) {
        unsigned empty = inside;
        for (int column = bounds.left; column <= bounds.right; ++column) {
            // Starts with a bit set for each column and clears those that are occupied.
            empty ^= network.isOccupied({row, column}) ? 1U << (column - bounds.left) : 0;
        }
        const unsigned pairs = empty & above;
        const unsigned triples = pairs & pairsAbove;
        // The first term finds patches two rows high and three wide, the second three high and two
        // wide. Overlapping ones count separately: four empty columns in two rows give 1111 & 0111
        // & 0011, which is 2 patches.
        gaps += std::popcount(pairs & pairs >> 1U & pairs >> 2U) + std::popcount(triples & triples >> 1U);
        above = empty;
        pairsAbove = pairs;
    }
    return gaps;
}

void judgeSpread(const Network& network, const Outline& outline, Verdict& verdict) {
    Bounds bounds;
    int cells = 0;
    // Sums of twice the distance from the middle of the grid.
    Cell weight;
    Cell switchWeight;
    for (const Cell cell : AllCells) {
        if (network.isOccupied(cell)) {
            bounds.add(cell);
            ++cells;
            // Doubling keeps the middle exact in whole numbers when the grid has an even number of
            // rows.
            weight.row += 2 * cell.row - (grid::Rows - 1);
            weight.column += 2 * cell.column - (grid::Columns - 1);
            verdict.cost += network.sidesAt(cell) == sidesOfPiece(piece::Vertical) ? 5 : 0;
        }
    }
    for (const Node& node : network.nodes()) {
        if (node.isSwitch()) {
            switchWeight.row += 2 * node.cell.row - (grid::Rows - 1);
            switchWeight.column += 2 * node.cell.column - (grid::Columns - 1);
        }
    }

    const int margins = grid::Rows - bounds.height() + grid::Columns - bounds.width();
    // A level that should fill the grid has a fault for each row and column left free at the
    // edges. Any other has one fault if it leaves none free.
    verdict.fault(outline.fillsGrid != 0 ? margins : int{margins == 0}, 90);
    // Compares the free rows above with those below, so a centred board pays nothing.
    verdict.cost += 30 * std::abs(bounds.top - (grid::Rows - 1 - bounds.bottom));
    verdict.cost += 24 * std::abs(bounds.left - (grid::Columns - 1 - bounds.right));
    verdict.cost += 30 * (excess(5, bounds.height()) + excess(9, bounds.width()));
    // Dividing by the cells gives the mean offset, so a big board is not charged more for its
    // size. The nodes themselves keep the count above zero.
    verdict.cost += (36 * std::abs(weight.row) + 26 * std::abs(weight.column)) / cells;
    verdict.cost += 6 * (std::abs(switchWeight.row) + std::abs(switchWeight.column)) / outline.switches;
    verdict.cost += 5 * countGaps(network, bounds);
}

/// The cells whose counterpart under the look's symmetry holds the same track.
int countSymmetry(const Network& network, Look look) {
    // A mirror flips rows, a butterfly columns, and a pinwheel both, which is a half turn.
    const bool flipsRows = look != Look::Butterfly;
    const bool flipsColumns = look != Look::Mirror;
    const Sides vertical = sidesOfPiece(piece::Vertical);
    const Sides horizontal = sidesOfPiece(piece::Horizontal);
    int count = 0;
    for (const Cell cell : AllCells) {
        const Sides sides = network.sidesAt(cell);
        const Cell twin{flipsRows ? grid::Rows - 1 - cell.row : cell.row,
                        flipsColumns ? grid::Columns - 1 - cell.column : cell.column};
        // Opposite sides are two bits apart, so the shifts exchange them: 1001 becomes 0110.
        const Sides halfTurned = (sides << 2 | sides >> 2) & EverySide;
        // Flipping rows exchanges top and bottom but leaves left and right alone, so each axis
        // takes its bits from the turned or the unturned set.
        const Sides mirrored = ((flipsRows ? halfTurned : sides) & vertical) |
                               ((flipsColumns ? halfTurned : sides) & horizontal);
        // Empty cells earn nothing, or a bare board would look symmetrical. Both cells of a
        // matching pair count.
        count += sides != 0 && network.sidesAt(twin) == mirrored ? 1 : 0;
    }
    return count;
}

} // namespace

void judgeLooks(const Network& network, const Brief& brief, Verdict& verdict) {
    verdict.fault(std::abs(network.plainPieces() - brief.visiblePieces()), 20);
    verdict.fault(std::abs(network.crossings() - brief.outline.crossings), 75);
    judgeLinks(network, verdict);
    judgeNodes(network, brief, verdict);
    judgeSpread(network, brief.outline, verdict);
    verdict.cost += 30 * countKnots(network);
    // These two looks have no symmetry to reward.
    if (brief.look != Look::Open && brief.look != Look::Ladder) {
        verdict.cost -= 5 * countSymmetry(network, brief.look);
    }
}

} // namespace design
