/*
 * Turns a network into a level record in three passes that share the record. The first writes
 * pieces and end stations cell by cell, the second adds further pieces on top of those, and the
 * third deals colours and writes the start stations. The order matters: the later passes read and
 * change what the first wrote.
 */
#include "tools/levels/generate/Record.h"

namespace design {
namespace {

/// How often a switch is dealt with its straight first.
constexpr int StraightFirstPercent = 82;

std::vector<int> alternativesOf(const Network& network, int node, Random& random) {
    const NodeKind kind = network.nodes()[node].kind;
    std::vector<int> codes;
    for (const Join join : joinsOf(kind)) {
        codes.push_back(
            pieceJoining(only(network.sideOf({node, join.from})) | only(network.sideOf({node, join.to}))));
    }
    // The first two joins of a slip lie in one crossing piece, so three codes become two: the
    // crossing, and the piece for the third join.
    if (kind == NodeKind::Slip) {
        codes = {piece::Crossing, codes.back()};
    }
    random.shuffle(codes);
    if (isStraight(codes.front()) || isStraight(codes.back())) {
        // Reverses when the draw and the present order disagree. With a curve in front and a
        // straight at the back, a draw that succeeds brings the straight forward, and one that
        // fails leaves the curve first.
        if (isStraight(codes.front()) != random.percent(StraightFirstPercent)) {
            std::ranges::reverse(codes);
        }
    }
    return codes;
}

void addPieces(const Network& network, LevelRecord& level, Random& random) {
    for (const Cell cell : AllCells) {
        const Node* node = std::ranges::find(network.nodes(), cell, &Node::cell);
        if (node == network.nodes().end()) {
            if (network.sidesAt(cell) != 0) {
                level.pieces.push_back({cell, {pieceJoining(network.sidesAt(cell))}});
            }
        } else if (node->isSwitch()) {
            const auto index = static_cast<int>(node - network.nodes().begin());
            level.pieces.push_back({cell, alternativesOf(network, index, random)});
        } else if (node->kind == NodeKind::End) {
            // Red only fills the field until `addEngines` gives out the colours.
            level.endStations.push_back({cell, colour::Red});
        }
    }
}

void addHiddenPieces(const Network& network, const Outline& outline, LevelRecord& level, Random& random) {
    for (int doubled = 0; doubled < outline.doubledPieces;) {
        // Taken by value, as adding to the list may move its elements. The copy joins the list and
        // can be drawn again, so one cell may get more than two pieces. There has to be a plain
        // piece to draw if any doubling is asked for.
        const PieceRecord entry = random.pick(level.pieces);
        if (!entry.isSwitch() && entry.codes.front() != piece::Crossing) {
            level.pieces.push_back(entry);
            ++doubled;
        }
    }
    int buried = 0;
    for (const EndStationRecord& station : level.endStations) {
        // The vertical piece shares the station's cell, so only a station entered from below
        // qualifies. Fewer are buried if there are too few of these.
        if (buried < outline.buriedPieces && network.sidesAt(station.cell) == only(Side::Bottom)) {
            level.pieces.push_back({station.cell, {piece::Vertical}});
            ++buried;
        }
    }
}

/// By turns, except that now and then two engines in a row go the same way.
std::vector<Side> headingsOf(const StartOutline& start, Random& random) {
    std::vector<Side> headings(start.delays.size(), start.heading);
    for (int turn = 0; turn < start.reversed; ++turn) {
        // Two reversed engines out of five take places 1 and 3. The list needs at least twice as
        // many engines as are reversed.
        at(headings, 2 * turn + 1) = opposite(start.heading);
    }
    // One swap for every four reversed engines. Place 0 is left alone, so the first engine keeps
    // the station's heading.
    for (int swap = 0; swap < start.reversed / 4; ++swap) {
        const int engine = random.between(2, sizeOf(headings) - 1);
        std::swap(at(headings, engine - 1), at(headings, engine));
    }
    return headings;
}

void addEngines(const Network& network, const Outline& outline, LevelRecord& level, Random& random) {
    std::vector<int> colours;
    int station = 0;
    for (int code = 1; code <= ColourCount; ++code) {
        const int engines = at(outline.enginesByColour, code - 1);
        colours.insert(colours.end(), static_cast<std::size_t>(engines), code);
        // Stations are coloured in list order, skipping colours without engines: counts of 3, 0
        // and 2 give the first station colour 1 and the second colour 3.
        if (engines > 0) {
            at(level.endStations, station++).colour = code;
        }
    }
    random.shuffle(colours);

    for (const StartOutline& start : outline.starts) {
        // The number of stations written so far is also the index of the next start node, as those
        // come first among the nodes.
        StartStationRecord record{network.nodes()[sizeOf(level.startStations)].cell, {}};
        for (const Side heading : headingsOf(start, random)) {
            record.engines.push_back(
                {colours.back(), directionOf(heading), at(start.delays, sizeOf(record.engines))});
            colours.pop_back();
        }
        level.startStations.push_back(record);
    }
}

} // namespace

LevelRecord recordOf(const Network& network, const Outline& outline, Random& random) {
    LevelRecord level;
    addPieces(network, level, random);
    addHiddenPieces(network, outline, level, random);
    addEngines(network, outline, level, random);
    return level;
}

} // namespace design
