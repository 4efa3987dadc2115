/*
 * Keeps the track map, the node map and two running counts in step while links are laid, lifted
 * and laid again. Laying and lifting both go through `toggle`, which flips the sides along a path,
 * so one undoes the other as long as neither end node has moved in between. Lookups by port search
 * the links, and the side of a port is read off the path.
 */
#include "tools/levels/generate/Network.h"

namespace design {

std::span<const Join> joinsOf(NodeKind kind) {
    static constexpr std::array<Join, 2> Fork{{{0, 1}, {0, 2}}};
    static constexpr std::array<Join, 3> Fan{{{0, 1}, {0, 2}, {0, 3}}};
    static constexpr std::array<Join, 3> Wye{{{0, 1}, {0, 2}, {1, 2}}};
    static constexpr std::array<Join, 3> Slip{{{0, 1}, {2, 3}, {0, 2}}};
    switch (kind) {
    case NodeKind::Fork: return Fork;
    case NodeKind::Fan: return Fan;
    case NodeKind::Wye: return Wye;
    case NodeKind::Slip: return Slip;
    default: return {};
    }
}

int Link::curves() const {
    int count = 0;
    for (int move = 1; move < path.size(); ++move) {
        count += path[move] != path[move - 1] ? 1 : 0;
    }
    return count;
}

void Network::addNode(const Node& node) {
    nodeList.push(node);
    nodeCells[node.cell] = true;
}

void Network::moveNode(int node, Cell cell) {
    nodeCells[nodeList[node].cell] = false;
    nodeList[node].cell = cell;
    nodeCells[cell] = true;
}

void Network::lay(int link, const Path& path) {
    linkList[link].path = path;
    toggle(linkList[link]);
    // A cell that two links cross is counted once for each link; `plainPieces` takes one off again
    // per crossing.
    linkCells += linkList[link].cells();
}

void Network::lift(int link) {
    // The path is cleared last, because the cell count and `toggle` both read it.
    linkCells -= linkList[link].cells();
    toggle(linkList[link]);
    linkList[link].path.clear();
}

void Network::swapPorts(Port a, Port b) {
    for (Link& link : linkList) {
        for (Port* end : {&link.from, &link.to}) {
            if (*end == a) {
                *end = b;
            } else if (*end == b) {
                *end = a;
            }
        }
    }
}

// The port has to be linked, since the search has no other end.
int Network::linkAt(Port port) const {
    int link = 0;
    while (linkList[link].from != port && linkList[link].to != port) {
        ++link;
    }
    return link;
}

bool Network::runsThrough(int link, Cell cell) const {
    Cell reached = nodeList[linkList[link].from.node].cell;
    for (const Side move : linkList[link].path) {
        // Moves before it compares, so the first node's own cell is not tested but the last node's
        // is.
        reached = neighbour(reached, move);
        if (reached == cell) {
            return true;
        }
    }
    return false;
}

Side Network::sideOf(Port port) const {
    const Link& link = linkList[linkAt(port)];
    return link.from == port ? link.path.front() : opposite(link.path.back());
}

void Network::toggle(const Link& link) {
    const auto flip = [this](Cell cell, Side side) {
        const int wasCrossing = track[cell] == EverySide ? 1 : 0;
        track[cell] = static_cast<std::uint8_t>(track[cell] ^ only(side));
        // Track may join all four sides of a node's cell without being a crossing, so only cells
        // without a node count.
        if (!hasNode(cell)) {
            crossingCount += (track[cell] == EverySide ? 1 : 0) - wasCrossing;
        }
    };
    Cell cell = nodeList[link.from.node].cell;
    for (const Side move : link.path) {
        flip(cell, move);
        cell = neighbour(cell, move);
        flip(cell, opposite(move));
    }
}

} // namespace design
