/*
 * Sets up station cells with their own images and places engines in start stations.
 */
#include "board/Station.h"

#include "board/Engine.h"
#include "board/Grid.h"
#include "game/Kessvale.h"

Station::Station(int row, int column) : Track(piece::Crossing, {grid::xOf(column), grid::yOf(row)}) {}

EndStation::EndStation(int row, int column, int colourCode) : Station(row, column) {
    col = colourCode;
    setImage("S" + std::to_string(colourCode) + ".png");
}

StartStation::StartStation(int row, int column) : Station(row, column) {
    setImage("SS.png");
}

void StartStation::addEngine(const std::shared_ptr<Engine>& engine) {
    // The centre is 64 pixels in from the corner: in column 0, x is 132 + 64 = 196, eight steps of
    // 8 from the cell's edge.
    engine->x = x() + grid::HalfCell;
    engine->y = y() + grid::HalfCell;
    Kessvale::bulletList.insert(Kessvale::bulletList.begin(), {engine->fc, engine});
}
