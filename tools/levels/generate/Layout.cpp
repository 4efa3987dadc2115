/*
 * Searches for a good network by simulated annealing. It starts from randomly placed nodes with
 * randomly paired ports, then changes a copy in small moves, lays the links that lack a path, and
 * judges the result by its looks and its flow. The copy replaces the current network if it is
 * better, or not too much worse for the present temperature. The best network without faults is
 * remembered apart from the one that the search stands on. Node numbers matter throughout: start
 * stations come first, in the outline's order.
 */
#include "tools/levels/generate/Layout.h"

#include "tools/levels/generate/Flow.h"
#include "tools/levels/generate/Looks.h"
#include "tools/levels/generate/Surveyor.h"

#include <vector>

namespace design {
namespace {

// Temperatures are on the scale of the verdicts' costs, since they decide how much dearer an
// accepted edit may be.
constexpr int Hottest = 60;
constexpr int Coldest = 10;

/// Start stations are the first nodes, and keep to their planned places.
bool mayStand(const Outline& outline, int node, Cell cell) {
    if (!isOnGrid(cell)) {
        return false;
    }
    if (node >= sizeOf(outline.starts)) {
        return true;
    }
    const StartOutline& start = at(outline.starts, node);
    // The cell ahead has to be on the grid as well, or no track could leave the station.
    return placeOf(cell, start.heading) == start.place && isOnGrid(neighbour(cell, start.heading));
}

// The order is part of the contract: mayStand and the flow judge find a start station's outline by
// its node number.
std::vector<Node> nodesFor(const Outline& outline) {
    std::vector<Node> nodes;
    for (const StartOutline& start : outline.starts) {
        // A start that also sends out reversed engines needs a second port.
        nodes.push_back({NodeKind::Start, start.heading, start.reversed > 0 ? 2 : 1, {}});
    }
    const auto add = [&nodes](int count, NodeKind kind, int ports) {
        nodes.insert(nodes.end(), static_cast<std::size_t>(count), {kind, Side::Right, ports, {}});
    };
    add(outline.throughStations, NodeKind::End, 2);
    add(outline.endStations - outline.throughStations, NodeKind::End, 1);
    add(outline.fans, NodeKind::Fan, 4);
    add(outline.wyes, NodeKind::Wye, 3);
    add(outline.slips, NodeKind::Slip, 4);
    add(outline.switches - outline.fans - outline.wyes - outline.slips, NodeKind::Fork, 3);
    return nodes;
}

/// Makes the search's moves on a network.
class Editor {
public:
    Editor(const Brief& wanted, Random& dice) : brief(wanted), random(dice) {}

    Network tangle() {
        Network network;
        std::vector<Port> ports;
        for (Node node : nodesFor(brief.outline)) {
            const int index = network.nodes().size();
            // Draws until a cell fits, so each start station's planned place has to offer at least
            // one free cell.
            do {
                node.cell = random.pick(AllCells);
            } while (network.hasNode(node.cell) || !mayStand(brief.outline, index, node.cell));
            network.addNode(node);
            for (int port = 0; port < node.ports; ++port) {
                ports.push_back({index, port});
            }
        }
        random.shuffle(ports);
        // Neighbours in the shuffled list are joined, whatever they belong to. Two ports of one
        // node may end up linked to each other, which gives a loop.
        for (int index = 1; index < sizeOf(ports); index += 2) {
            network.addLink(at(ports, index - 1), at(ports, index));
        }
        layMissingLinks(network);
        return network;
    }

    /// False if the move that it drew could not be made.
    bool edit(Network& network) {
        // In a hundred draws, about 42 move a node, 12 slide several, 8 lay links afresh, 16
        // rewire, 12 regraft and 10 turn a switch.
        const int choice = random.below(100);
        bool moved = true;
        if (choice < 42) {
            moved = moveNode(network);
        } else if (choice < 54) {
            moved = slideNodes(network);
        } else if (choice < 62) {
            // Both draws may hit the same link. Lifting is the whole move: the links get new paths
            // below.
            network.lift(random.below(network.links().size()));
            network.lift(random.below(network.links().size()));
        } else if (choice < 78) {
            moved = rewire(network);
        } else if (choice < 90) {
            moved = regraft(network);
        } else {
            turnSwitch(network, random.below(network.nodes().size()));
        }
        if (moved) {
            layMissingLinks(network);
        }
        // After false the network may be half changed, as when regraft has swapped its ports but
        // finds no room for the switch. The caller has to throw it away.
        return moved;
    }

private:
    void layMissingLinks(Network& network) {
        FixedList<int, MostLinks> missing;
        // Counts the pieces that the links still waiting will need at the very least, so that an
        // early link does not spend them.
        int reserved = 0;
        for (int link = 0; link < network.links().size(); ++link) {
            if (!network.links()[link].isLaid()) {
                missing.push(link);
                reserved += leastPieces(network, link);
            }
        }
        // No link should have the first choice of free cells each time.
        random.shuffle(missing);
        for (const int link : missing) {
            // A link's own minimum is released before its budget is worked out. With 40 visible
            // pieces wanted, 25 laid and 6 reserved for other links, this one may use 9.
            reserved -= leastPieces(network, link);
            const PathWish wish{brief.visiblePieces() - network.plainPieces() - reserved,
                                brief.outline.crossings - network.crossings()};
            network.lay(link, surveyPath(network, network.links()[link], wish, random));
        }
    }

    // The cells strictly between the two nodes: at a distance of 4 that is 3.
    static int leastPieces(const Network& network, int link) {
        const Link& ends = network.links()[link];
        return distance(network.nodes()[ends.from.node].cell, network.nodes()[ends.to.node].cell) - 1;
    }

    // Checks before it changes anything, so a refusal leaves the network as it was. The node's own
    // links no longer fit after a move, and a link that runs through the new cell has to give way;
    // both are lifted and wait to be laid again.
    bool place(Network& network, int node, Cell cell) const {
        if (!mayStand(brief.outline, node, cell) || network.hasNode(cell)) {
            return false;
        }
        for (int link = 0; link < network.links().size(); ++link) {
            if (network.links()[link].touches(node) || network.runsThrough(link, cell)) {
                network.lift(link);
            }
        }
        network.moveNode(node, cell);
        return true;
    }

    bool moveNode(Network& network) {
        const int node = random.below(network.nodes().size());
        Cell cell = random.pick(AllCells);
        // Three moves in four are a short walk of at least one step, going on with a chance of 45
        // percent each time. The rest may jump anywhere on the grid.
        if (random.percent(75)) {
            cell = network.nodes()[node].cell;
            do {
                cell = neighbour(cell, random.pick(AllSides));
            } while (random.percent(45));
        }
        if (random.percent(15)) {
            turnSwitch(network, node);
        }
        return place(network, node, cell);
    }

    /// Moves a whole row or column of nodes sideways, or all nodes from there on. One node at a time, the
    /// search would have to bend every straight run between them first.
    bool slideNodes(Network& network) {
        const Side side = random.pick(AllSides);
        const Direction step = directionOf(side);
        // Depth grows in the direction of the slide, so a greater depth means further ahead
        // whichever side was drawn.
        const auto depthOf = [step](Cell cell) { return cell.row * step.yVel + cell.column * step.xVel; };
        const int first = depthOf(random.pick(network.nodes()).cell);
        const int last = random.percent(70) ? first : first + grid::Columns;
        bool moved = false;
        // The foremost nodes go first and clear the cells for those behind. Going down also keeps
        // a node that has just moved one deeper from being moved again.
        for (int depth = last; depth >= first; --depth) {
            for (int node = 0; node < network.nodes().size(); ++node) {
                const Cell cell = network.nodes()[node].cell;
                if (depthOf(cell) == depth && place(network, node, neighbour(cell, side))) {
                    moved = true;
                }
            }
        }
        return moved;
    }

    Port pickPort(const Network& network) {
        const Link& link = random.pick(network.links());
        return random.percent(50) ? link.from : link.to;
    }

    // Lifts before swapping, because afterwards the old paths would lead to the wrong nodes.
    static void exchange(Network& network, Port a, Port b) {
        network.lift(network.linkAt(a));
        network.lift(network.linkAt(b));
        network.swapPorts(a, b);
    }

    bool rewire(Network& network) {
        const Port a = pickPort(network);
        const Port b = pickPort(network);
        exchange(network, a, b);
        if (random.percent(30)) {
            turnSwitch(network, a.node);
        }
        // Swapping a port with itself changes no connection.
        return a != b;
    }

    /// Takes a switch out of its line and puts it into another, with its side branch still attached.
    bool regraft(Network& network) {
        const int node = random.below(network.nodes().size());
        const Link host = random.pick(network.links());
        if (!network.nodes()[node].isSwitch() || host.touches(node) || host.cells() == 0) {
            return false;
        }
        Cell cell = network.nodes()[host.from.node].cell;
        // At least one step and at most as many as the link has cells, so the walk stops on the
        // link between its two nodes.
        const int moves = random.between(1, host.cells());
        for (int move = 0; move < moves; ++move) {
            cell = neighbour(cell, host.path[move]);
        }
        const Port trunk{node, 0};
        const Port onward{node, random.between(1, 2)};
        const Link& beyond = network.links()[network.linkAt(onward)];
        // Say the trunk is linked to X and the onward port to Y. Swapping the trunk with Y links X
        // to Y, which closes the old line, and leaves trunk and onward port linked to each other.
        exchange(network, trunk, beyond.from == onward ? beyond.to : beyond.from);
        // Opens that short loop around the host: the onward port takes over one of the host's
        // ends, and the trunk stays linked to the other.
        exchange(network, trunk, random.percent(50) ? host.from : host.to);
        return place(network, node, cell);
    }

    /// Makes another of its tracks the trunk.
    void turnSwitch(Network& network, int node) {
        // Both ports belong to one node, so their paths still end in the right cell and nothing
        // has to be lifted. Nodes that are not switches stay as they are.
        if (network.nodes()[node].isSwitch()) {
            network.swapPorts({node, 0}, {node, random.between(1, network.nodes()[node].ports - 1)});
        }
    }

    const Brief& brief;
    Random& random;
};

Verdict judge(const Network& network, const Brief& brief) {
    Verdict verdict;
    judgeLooks(network, brief, verdict);
    judgeFlow(network, brief.outline, verdict);
    return verdict;
}

} // namespace

std::optional<Layout> layOut(const Brief& brief, int steps, Random& random) {
    const Cooling cooling{steps, Hottest, Coldest};
    Editor editor(brief, random);
    Network current = editor.tangle();
    Verdict standing = judge(current, brief);
    std::optional<Layout> best;
    for (int step = 0; step < steps; ++step) {
        // Works on a copy, so a failed or rejected move needs no undoing. A failed one still uses
        // up a step.
        Network edited = current;
        if (!editor.edit(edited)) {
            continue;
        }
        const Verdict verdict = judge(edited, brief);
        if (verdict.faults == 0 && (!best || verdict.cost < best->cost)) {
            best = Layout{edited, verdict.cost};
        }
        // Early on the search may wander through faults; towards the end it has to leave them behind.
        const int costOfAFault = 30 * step / steps;
        // The surcharge comes on top of what faults already cost. Halfway through it is 15 for
        // each, so an edit that is 40 cheaper but has 2 more faults changes by -40 + 30 = -10.
        const int change = verdict.cost - standing.cost + costOfAFault * (verdict.faults - standing.faults);
        if (change <= random.tolerance(cooling.temperatureAt(step))) {
            current = edited;
            standing = verdict;
        }
    }
    return best;
}

} // namespace design
