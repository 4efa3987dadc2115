/*
 * Places a piece on the square of its row and column and keeps a plain piece's image matched to
 * its code.
 */
#include "board/Track.h"

#include "board/Grid.h"

Track::Track(int code, int row, int column) : Track(code, {grid::xOf(column), grid::yOf(row)}) {
    Track::setValue(code);
}

Track::Track(int code, platform::Point cellCorner) : value(code) {
    setBounds({cellCorner.x, cellCorner.y, grid::CellSize, grid::CellSize});
}

void Track::setValue(int code) {
    value = code;
    setImage(std::to_string(code) + ".png");
}
