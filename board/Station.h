#pragma once

#include "board/Codes.h"
#include "board/Track.h"

class Engine;

/// To a train a station is a crossing: it runs straight in from any side.
class Station : public Track {
public:
    Station(int row, int column);

    void setValue(int code) override { value = code; }

    int col = colour::None;
};

/// Where the engines of its colour must arrive.
class EndStation : public Station {
public:
    EndStation(int row, int column, int colourCode);
};

/// Where engines wait for their departure.
class StartStation : public Station {
public:
    StartStation(int row, int column);

    /// Stands the engine on the centre of the cell and puts its car and it, in that order, at the front of
    /// the train list. So the engine added last moves first, and each engine is drawn above its car.
    void addEngine(const std::shared_ptr<Engine>& engine);
};
