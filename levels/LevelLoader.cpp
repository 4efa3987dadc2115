/*
 * Turns a level record into board objects and writes them to the controller's static state.
 * Loading looks the record up by number, places it and hands back the hint text. Each object goes
 * to the front of the board list, so the list ends up in the reverse of the placing order.
 */
#include "levels/LevelLoader.h"

#include "board/Engine.h"
#include "board/Station.h"
#include "board/Switch.h"
#include "game/Kessvale.h"
#include "levels/Catalogue.h"

namespace {

void putInFront(std::shared_ptr<Track> track) {
    Kessvale::boxList.insert(Kessvale::boxList.begin(), std::move(track));
}

std::shared_ptr<Track> makeStartStation(const StartStationRecord& record) {
    auto station = std::make_shared<StartStation>(record.cell.row, record.cell.column);
    for (const auto& [colourCode, heading, delay] : record.engines) {
        station->addEngine(std::make_shared<Engine>(colourCode, heading.xVel, heading.yVel, delay));
    }
    return station;
}

// A plain piece fills the first slot only, and a switch with two codes passes a null third track.
// A fourth code would make `at` throw.
std::shared_ptr<Track> makePiece(const PieceRecord& record) {
    std::array<std::shared_ptr<Track>, 3> tracks;
    for (std::size_t index = 0; index < record.codes.size(); ++index) {
        tracks.at(index) = std::make_shared<Track>(record.codes[index], record.cell.row, record.cell.column);
    }
    return record.isSwitch() ? std::make_shared<Switch>(tracks[0], tracks[1], tracks[2]) : tracks[0];
}

} // namespace

std::optional<std::string> LevelLoader::loadLevel(int number) {
    Kessvale::lastLevel = number;
    const auto record = findLevel(number);
    if (!record) {
        return std::nullopt;
    }
    place(*record);
    return record->hint ? std::optional(record->hint->text()) : std::nullopt;
}

void LevelLoader::place(const LevelRecord& record) {
    // The stations come first and so end up last in the board list, which draws them on top. The tick
    // relies on that to slip the trains in beneath them.
    for (const auto& [cell, colourCode] : record.endStations) {
        putInFront(std::make_shared<EndStation>(cell.row, cell.column, colourCode));
    }
    for (const StartStationRecord& station : record.startStations) {
        putInFront(makeStartStation(station));
    }
    // Two start stations with three engines each and two end stations give 6 trains and 4
    // stations.
    Kessvale::outstandingTrains = record.engineCount();
    Kessvale::stationNum = record.stationCount();
    for (const PieceRecord& entry : record.pieces) {
        putInFront(makePiece(entry));
    }
}
