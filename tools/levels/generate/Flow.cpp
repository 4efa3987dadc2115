#include "tools/levels/generate/Flow.h"

#include <bit>

namespace design {
namespace {

/// Lengths are in half cells: a curve takes half as long as a straight.
constexpr int SwitchLength = 2;
constexpr int Unreached = 10'000;

/// One bit for each node, link or join.
using Set = unsigned;

constexpr Set bit(int index) {
    return 1U << static_cast<unsigned>(index);
}

template <typename T>
class PortMap {
public:
    T& operator[](Port port) { return at(values, port.node * MostPorts + port.index); }
    const T& operator[](Port port) const { return at(values, port.node * MostPorts + port.index); }

private:
    std::array<T, std::size_t{MostNodes} * MostPorts> values{};
};

/// Where a train gets to when it leaves by a port.
struct Hop {
    Port arrival;
    int link = 0;
    int length = 0;
    bool forwards = false;
};

/// The best way found to enter a port.
struct Approach {
    int length = Unreached;
    /// The port by which the node before was entered, and the join taken through it; -1 at the source.
    Port previous;
    int join = -1;
};

class Flow {
public:
    Flow(const Network& board, const Outline& wanted, Verdict& result)
        : network(board), outline(wanted), verdict(result) {
        for (int index = 0; index < network.links().size(); ++index) {
            const Link& link = network.links()[index];
            const int length = link.isLaid() ? 2 * link.cells() - link.curves() : 6;
            hops[link.from] = {link.to, index, length, true};
            hops[link.to] = {link.from, index, length, false};
        }
    }

    void judge() {
        int startsAtSwitch = 0;
        for (int node = 0; node < sizeOf(outline.starts); ++node) {
            const Node& station = network.nodes()[node];
            for (int index = 0; index < station.ports; ++index) {
                judgeSource({node, index}, sizeOf(at(outline.starts, node).delays) / station.ports);
                startsAtSwitch += judgeLeadIn({node, index}) ? 1 : 0;
            }
        }
        verdict.fault(std::abs(startsAtSwitch - outline.startsAtSwitch), 200);
        verdict.fault(network.links().size() - std::popcount(reachedLinks), 120);
        verdict.fault(int{leadsBack != (outline.leadsBack != 0)}, 250);
        verdict.fault(int{circlesBack != (outline.circlesBack != 0)}, 250);
        judgeSwitches();
        judgeTwoWayTrack();
    }

private:
    NodeKind kindOf(int node) const { return network.nodes()[node].kind; }

    /// Calls `visit` with each join open to a train that enters by `entry`, and the port it then leaves by.
    template <typename Visit>
    void forEachExit(Port entry, Visit visit) const {
        int index = 0;
        for (const Join join : joinsOf(kindOf(entry.node))) {
            if (join.from == entry.index || join.to == entry.index) {
                visit(index, Port{entry.node, join.from + join.to - entry.index});
            }
            ++index;
        }
    }

    void explore(Port exit, Approach approach) {
        const Hop& hop = hops[exit];
        approach.length += hop.length;
        reachedLinks |= bit(hop.link);
        if (approach.length >= approaches[hop.arrival].length) {
            return;
        }
        approaches[hop.arrival] = approach;
        leadsBack = leadsBack || kindOf(hop.arrival.node) == NodeKind::Start;
        forEachExit(hop.arrival, [&](int join, Port next) {
            at(openJoins, next.node) |= bit(join);
            explore(next, {approach.length + SwitchLength, hop.arrival, join});
        });
    }

    /// The nodes that can be reached without passing any twice.
    Set directlyReached(Port exit, Set passed) const {
        const Port entry = hops[exit].arrival;
        if ((passed & bit(entry.node)) != 0) {
            return 0;
        }
        Set reached = bit(entry.node);
        forEachExit(entry,
                    [&](int, Port next) { reached |= directlyReached(next, passed | bit(entry.node)); });
        return reached;
    }

    void markShortestRoute(Port entry) {
        while (true) {
            const Hop& back = hops[entry];
            (back.forwards ? usedBackwards : usedForwards) |= bit(back.link);
            const Approach& approach = approaches[entry];
            if (approach.join < 0) {
                return;
            }
            entry = approach.previous;
            at(usedJoins, entry.node) |= bit(approach.join);
        }
    }

    void judgeSource(Port source, int engines) {
        approaches = {};
        explore(source, {0, source, -1});
        Set reached = 0;
        for (int node = 0; node < network.nodes().size(); ++node) {
            const Port entry{node, approaches[{node, 1}].length < approaches[{node, 0}].length ? 1 : 0};
            const int length = approaches[entry].length;
            if (kindOf(node) == NodeKind::End && length != Unreached) {
                reached |= bit(node);
                markShortestRoute(entry);
                // A very long journey is a long wait for the end of the level.
                verdict.cost += 2 * std::max(0, length - (outline.colours == 1 ? 70 : 46));
            }
        }
        const int stations = std::popcount(reached);
        const int needed = (engines * outline.endStations + outline.engines() - 1) / outline.engines();
        verdict.fault(std::max(0, std::min(std::max(needed, 2), outline.endStations) - stations), 120);
        verdict.cost += 14 * (outline.endStations - stations);
        if (leadsBack) {
            circlesBack = circlesBack || (reached & ~directlyReached(source, 0)) != 0;
        }
    }

    /// The player has to see an engine's colour before choosing its way. True if the first cell is a switch.
    bool judgeLeadIn(Port source) {
        int length = 0;
        int choices = 1;
        Port exit = source;
        for (int hop = 0; hop < 3 && choices == 1; ++hop) {
            length += hops[exit].length + (hop > 0 ? SwitchLength : 0);
            choices = 0;
            forEachExit(hops[exit].arrival, [&](int, Port next) {
                ++choices;
                exit = next;
            });
        }
        verdict.fault(std::max(0, 4 - length), 50);
        verdict.cost += 22 * std::max(0, 6 - length);

        const Hop& first = hops[source];
        if (first.length == 0) {
            verdict.fault(int{kindOf(first.arrival.node) != NodeKind::Fork}, 100);
            return true;
        }
        verdict.fault(std::max(0, 3 - first.length), 40);
        return false;
    }

    void judgeSwitches() {
        for (int node = 0; node < network.nodes().size(); ++node) {
            if (!network.nodes()[node].isSwitch()) {
                continue;
            }
            const int joins = sizeOf(joinsOf(kindOf(node)));
            const int used = std::popcount(at(usedJoins, node));
            verdict.fault(joins - std::popcount(at(openJoins, node)), 60);
            verdict.cost += 30 * (joins - used) + (used == 0 ? 100 : 0);
        }
    }

    /// Engines cannot pass each other, so a busy level can bear little track that is needed both ways.
    void judgeTwoWayTrack() {
        for (int link = 0; link < network.links().size(); ++link) {
            if ((usedForwards & usedBackwards & bit(link)) != 0) {
                verdict.cost += (network.links()[link].cells() + 1) * outline.engines() / 2;
            }
        }
    }

    const Network& network;
    const Outline& outline;
    Verdict& verdict;
    PortMap<Hop> hops;

    /// From the source being judged.
    PortMap<Approach> approaches;

    // Open means on some route; used means on the shortest route from some source to some end station.
    std::array<Set, MostNodes> openJoins{};
    std::array<Set, MostNodes> usedJoins{};
    Set reachedLinks = 0;
    Set usedForwards = 0;
    Set usedBackwards = 0;
    bool leadsBack = false;
    bool circlesBack = false;
};

} // namespace

void judgeFlow(const Network& network, const Outline& outline, Verdict& verdict) {
    Flow(network, outline, verdict).judge();
}

} // namespace design
