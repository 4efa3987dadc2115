#pragma once

#include "tools/levels/model/Geometry.h"
#include "tools/levels/model/Lists.h"

#include <cstdint>
#include <span>

namespace design {

inline constexpr int MostNodes = 21;
inline constexpr int MostPorts = 4;
inline constexpr int MostLinks = 32;

/// `Fork` is the ordinary two-way switch; the other switches are described in `Outline`.
enum class NodeKind : std::uint8_t { Start, End, Fork, Fan, Wye, Slip };

/// A way through a switch, between two of its ports.
struct Join {
    int from = 0;
    int to = 0;
};

/// Port 0 is the trunk of a fork or a fan. The first two joins of a slip are its crossing.
std::span<const Join> joinsOf(NodeKind kind);

/// A station or a switch.
struct Node {
    NodeKind kind = NodeKind::End;
    /// Of a start station: port 0 lies on this side, and port 1, if there is one, opposite.
    Side heading = Side::Right;
    int ports = 1;
    Cell cell;

    bool isSwitch() const { return kind != NodeKind::Start && kind != NodeKind::End; }
};

/// Where a link meets a node. Which side of the cell that is depends on how the link is laid.
struct Port {
    int node = 0;
    int index = 0;

    bool operator==(const Port&) const = default;
};

/// The moves from cell to cell, from one node's to the other's.
using Path = FixedList<Side, 40>;

/// Plain track between two ports.
struct Link {
    Port from;
    Port to;
    /// Empty while the link is not laid.
    Path path;

    bool isLaid() const { return !path.empty(); }
    int cells() const { return std::max(0, path.size() - 1); }
    int curves() const;
    bool touches(int node) const { return from.node == node || to.node == node; }
};

/// A board in the making: nodes, and links between their ports. Start stations come first among the nodes,
/// in the order of the outline.
class Network {
public:
    const FixedList<Node, MostNodes>& nodes() const { return nodeList; }
    const FixedList<Link, MostLinks>& links() const { return linkList; }

    void addNode(const Node& node);
    void addLink(Port from, Port to) { linkList.push({from, to, {}}); }

    /// The node's links, and any that run through `cell`, have to be lifted first.
    void moveNode(int node, Cell cell);
    void lay(int link, const Path& path);
    void lift(int link);
    /// Exchanges what two ports are linked to. Ports of different nodes need their links lifted first.
    void swapPorts(Port a, Port b);

    bool hasNode(Cell cell) const { return nodeCells[cell]; }
    /// The sides that track joins in a cell, a node's cell included.
    Sides sidesAt(Cell cell) const { return track[cell]; }
    bool isOccupied(Cell cell) const { return hasNode(cell) || sidesAt(cell) != 0; }
    int plainPieces() const { return linkCells - crossings(); }
    int crossings() const { return crossingCount; }

    int linkAt(Port port) const;
    bool runsThrough(int link, Cell cell) const;
    /// The link at the port has to be laid.
    Side sideOf(Port port) const;

private:
    void toggle(const Link& link);

    FixedList<Node, MostNodes> nodeList;
    FixedList<Link, MostLinks> linkList;
    CellMap<std::uint8_t> track;
    CellMap<bool> nodeCells;
    int linkCells = 0;
    int crossingCount = 0;
};

} // namespace design
