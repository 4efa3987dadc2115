#pragma once

#include "platform/ImageView.h"

/// One piece of track on one cell, and the base of everything that stands on the board.
class Track : public platform::ImageView {
public:
    Track(int code, int row, int column);

    /// Sets the piece code and shows that piece.
    virtual void setValue(int code);
    /// Takes off the display whatever the object has put there besides itself.
    virtual void cleanUp() {}

    /// The piece code.
    int value = 0;

protected:
    /// For stations and switches, which must neither show nor load a piece's image. Their own `setValue`
    /// cannot see to that, since a constructor of this class would not reach it.
    Track(int code, platform::Point cellCorner);
};
