/*
 * Runs trains over boards written as text and checks where they are, what they show and how a
 * level ends. The tick numbers follow from a few figures: an engine due at tick n leaves the
 * middle of its station at n + 80 and covers 8 pixels a tick along each axis that it moves on, so
 * it crosses into the next 128-pixel cell at n + 88. Its car shows from n + 90 and runs eight
 * ticks behind.
 */
#include "board/Engine.h"
#include "board/Station.h"
#include "screens/EndGameDialog.h"
#include "tests/support/BoardTest.h"
#include "texts/Lang.h"

using namespace platform;

namespace {

using Trains = BoardTest;

// One colour as the tests meet it: name is the word in a start line as well as in the English loss
// sentence, and stationMark is the letter that places the station on a board.
struct Livery {
    std::string name;
    std::string spanishName;
    std::string stationMark;
    std::string station;
    std::string engine;
    std::string car;
};

const std::vector<Livery> Liveries{
    {"blue", "azul", "B", "S1.png", "ttb.png", "ttbf.png"},
    {"red", "rojo", "R", "S2.png", "tt.png", "ttf.png"},
    {"green", "verde", "G", "S3.png", "ttg.png", "ttgf.png"},
    {"purple", "púrpura", "P", "S4.png", "ttp.png", "ttpf.png"},
    {"orange", "naranja", "O", "S5.png", "tto.png", "ttof.png"},
};

// Sends an engine into each piece from all four sides. A row of the table is a piece's code and
// its columns follow Entries, so code 5, entered heading right, gives {1, 1}: the engine cuts the
// corner diagonally.
TEST_F(Trains, EachPieceTurnsOrDerailsAnEngineByTheSideOfEntry) {
    constexpr Direction Derail{0, 0};
    constexpr std::array Entries{direction::Right, direction::Left, direction::Down, direction::Up};
    const std::map<int, std::array<Direction, 4>> table{
        {1, {{Derail, Derail, {0, 1}, {0, -1}}}},  {2, {{{1, 0}, {-1, 0}, Derail, Derail}}},
        {3, {{Derail, {-1, -1}, {1, 1}, Derail}}}, {4, {{Derail, {-1, 1}, Derail, {1, -1}}}},
        {5, {{{1, 1}, Derail, Derail, {-1, -1}}}}, {6, {{{1, -1}, Derail, {-1, 1}, Derail}}},
        {7, {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}}, {8, {{Derail, Derail, Derail, Derail}}},
    };
    for (const auto& [code, results] : table) {
        for (std::size_t side = 0; side < Entries.size(); ++side) {
            SCOPED_TRACE(testing::Message() << "code " << code << ", column " << side);
            const Direction entry = Entries.at(side);
            LevelRecord record;
            record.startStations = {{{3, 3}, {{colour::Green, entry, 0}}}};
            // The cell next to the start in the direction of travel. A cell is written row first,
            // so yVel comes before xVel.
            record.pieces = {{{3 + entry.yVel, 3 + entry.xVel}, {code}}};
            playBoard(record);
            // In tick 88 the engine reaches the piece's edge and takes its new heading.
            ticks(88);

            const bool derails = results.at(side) == Derail;
            // A derailed engine keeps the heading it came with, so this alone would not tell a
            // derailment from a straight run; levelLost does.
            EXPECT_EQ((Direction{engines()[0]->xVel, engines()[0]->yVel}),
                      derails ? entry : results.at(side));
            EXPECT_EQ(Kessvale::levelLost, derails);
            EXPECT_EQ(shows("A green train has ran out of track"), derails);
        }
    }
}

// The car stands where the engine stood eight ticks before: at 133 it is at {396, 182}, the
// engine's place at 125. The engine counts as arrived on entering the station's cell at 132, runs
// on to 16 pixels past the middle, and leaves the display at 143, a tick before its car.
TEST_F(Trains, LifeOfAnEngineAndItsCarTickByTick) {
    // The second train, due at 500, keeps the level unfinished while the first is followed to tick
    // 300.
    playBoard({"1 ─ ┐ . . . . . . .", ". . R . . . . . . ."}, "start 1 right red@20 red@500");
    const Engine& engine = *engines()[0];
    const FollowCar& car = *engine.fc;

    struct Moment {
        int tick;
        Point engine;
        Point car;
        /// For the engine and then the car: Active, Reached its station, on the Display.
        std::string flags;
    };
    const auto flagsOf = [](const TrainCar& train) {
        return std::string{train.active ? 'A' : '-', train.arrived ? 'R' : '-',
                           train.map->parent() ? 'D' : '-'};
    };
    int now = 0;
    for (const Moment& moment : {
             Moment{99, {196, 174}, {0, 0}, "--- ---"},
             Moment{100, {196, 174}, {0, 0}, "A-D ---"},
             Moment{101, {204, 174}, {0, 0}, "A-D ---"},
             Moment{108, {260, 174}, {0, 0}, "A-D ---"},
             Moment{109, {268, 174}, {204, 174}, "A-D A--"},
             Moment{110, {276, 174}, {212, 174}, "A-D A-D"},
             Moment{125, {396, 182}, {332, 174}, "A-D A-D"},
             Moment{131, {444, 230}, {380, 174}, "A-D A-D"},
             Moment{132, {452, 238}, {388, 174}, "ARD A-D"},
             Moment{133, {452, 246}, {396, 182}, "ARD A-D"},
             Moment{142, {452, 318}, {452, 254}, "ARD A-D"},
             Moment{143, {452, 318}, {452, 254}, "-R- -RD"},
             Moment{144, {452, 318}, {452, 254}, "-R- -R-"},
             Moment{300, {452, 318}, {452, 254}, "-R- -R-"},
         }) {
        SCOPED_TRACE(moment.tick);
        // Plays only the ticks since the last moment, as exchange hands back the old count while
        // it stores the new: 7 of them from 101 to 108.
        ticks(moment.tick - std::exchange(now, moment.tick));
        EXPECT_EQ((Point{engine.x, engine.y}), moment.engine);
        EXPECT_EQ((Point{car.x, car.y}), moment.car);
        EXPECT_EQ(flagsOf(engine) + ' ' + flagsOf(car), moment.flags);
        // A train is counted home in the tick in which its engine leaves the display, not when it
        // enters the station.
        EXPECT_EQ(Kessvale::outstandingTrains, now < 143 ? 2 : 1);
    }
}

TEST_F(Trains, ImageFacesTheDirectionAndIsCentredOnThePoint) {
    launch();
    for (const auto& [heading, degrees] : {std::pair{Direction{1, 0}, 0},
                                           {{-1, 0}, 180},
                                           {{0, 1}, 90},
                                           {{0, -1}, -90},
                                           {{1, -1}, -45},
                                           {{1, 1}, 45},
                                           {{-1, -1}, -135},
                                           {{-1, 1}, 135}}) {
        SCOPED_TRACE(degrees);
        Engine engine(colour::Blue, heading.xVel, heading.yVel, 0);
        engine.setRotations();
        // The bounds are those of the turned image, and xAdj and yAdj must bring their centre to
        // zero whatever the heading.
        const Point centre = engine.map->bounds().centre() + Point{engine.xAdj, engine.yAdj};
        // Only right angles must be exact; a slanted image may be a pixel off.
        const int tolerance = degrees % 90 == 0 ? 0 : 1;
        EXPECT_EQ(engine.map->rotation(), degrees);
        EXPECT_NEAR(centre.x, 0, tolerance);
        EXPECT_NEAR(centre.y, 0, tolerance);
    }
}

// The track winds so that engine and car each take all eight headings, the last of them up into
// the station. Each picture seen is noted with its angle, which makes 16 different pairs by the
// end.
TEST_F(Trains, EveryColourShowsItsOwnPicturesInPlaceFromDepartureToTheEndOfTheRunIn) {
    const std::map<Point, int> degreesByHeading{{{1, 0}, 0},    {{1, 1}, 45},   {{0, 1}, 90},
                                                {{-1, 1}, 135}, {{-1, 0}, 180}, {{-1, -1}, -135},
                                                {{0, -1}, -90}, {{1, -1}, -45}};
    for (const Livery& livery : Liveries) {
        SCOPED_TRACE(livery.name);
        playBoard({"1 ─ ┐ . ┌ ─ ┐ . . .",                          //
                   ". . └ ─ ┘ . │ . . .",                          //
                   ". . " + livery.stationMark + " . . . │ . . .", //
                   ". . └ ─ ─ ─ ┘ . . ."},
                  "start 1 right " + livery.name + "@0");
        ASSERT_TRUE(shows(livery.station));
        // Column 2 of row 2, with cells of 128 pixels counted from {132, 110}.
        EXPECT_EQ(look().find(livery.station)->area, (Rect{388, 366, 128, 128}));

        std::set<std::pair<std::string, int>> seen;
        const auto checkPicture = [&](const TrainCar& train, const std::string& picture) {
            SCOPED_TRACE(testing::Message() << picture << " at " << train.x << ", " << train.y);
            const Snapshot snapshot = look();
            const Snapshot::Item* item = snapshot.find(picture);
            // A failed ASSERT leaves only this lambda and the run goes on, but it keeps the null
            // item from being read.
            ASSERT_TRUE(item);
            EXPECT_NEAR(item->area.centre().x, train.x, 1);
            EXPECT_NEAR(item->area.centre().y, train.y, 1);
            EXPECT_EQ(item->degrees, degreesByHeading.at({train.xVel, train.yVel}));
            seen.emplace(picture, item->degrees);
        };
        const Engine& engine = *engines()[0];
        play({}, [&](int tick) {
            // In the tick that brings the last train home the engine is already off the display,
            // while its car can still be seen.
            if (tick >= 80 && Kessvale::outstandingTrains > 0) {
                checkPicture(engine, livery.engine);
            }
            if (tick >= 90) {
                checkPicture(*engine.fc, livery.car);
            }
        });
        EXPECT_TRUE(shows("You have Won!"));
        ASSERT_EQ(seen.size(), 2 * degreesByHeading.size());
    }
}

TEST_F(Trains, LossSentenceCallsEveryColourByItsOwnName) {
    for (const Livery& livery : Liveries) {
        for (const auto& [lang, sentence] :
             {std::pair{Lang::English, "A " + livery.name + " train has ran out of track"},
              {Lang::Spanish, "Un tren " + livery.spanishName + " ha descarrilado"}}) {
            playBoard({"1 │ R . . . . . . ."}, "start 1 right " + livery.name + "@0");
            // The dialog words its sentence when it is built, at the loss, so the language may
            // change after the board has started.
            Lang::lang = lang;
            play({});
            EXPECT_TRUE(shows(sentence)) << sentence;
        }
    }
}

// The distance is cut to whole pixels before it is held against 48: {-8, -48} is 48.7 away and
// still a hit, {48, 16} is 50.6 away and is not.
TEST_F(Trains, CollideUpTo48WholePixelsApartButNeverWithTheirOwnCarOrAnInactiveTrain) {
    playBoard({"1 ─ R . . . . . . ."}, "start 1 right red@0 blue@100");
    Engine& engine = *engines()[0];
    // Places the other train at an offset from the engine and returns whether that alone loses the
    // level. The flag is cleared first and the other train is made inactive afterwards, so one
    // check does not spill into the next.
    const auto hits = [&engine](TrainCar& other, Point offset, bool active = true) {
        other.x = engine.x + offset.x;
        other.y = engine.y + offset.y;
        other.active = active;
        Kessvale::levelLost = false;
        engine.checkCollision();
        other.active = false;
        return Kessvale::levelLost;
    };
    TrainCar& stranger = *engines()[1]->fc;
    EXPECT_TRUE(hits(stranger, {48, 0}));
    EXPECT_TRUE(hits(stranger, {-8, -48}));
    EXPECT_FALSE(hits(stranger, {48, 16}));
    EXPECT_FALSE(hits(stranger, {0, 49}));
    EXPECT_FALSE(hits(stranger, {0, 0}, false));
    EXPECT_FALSE(hits(*engine.fc, {0, 0}));
}

// Where two boards differ only in the order of their start lines, the outcome swaps with them. On
// the two with a │ beside the start, both engines enter a fatal cell in tick 88, red derailing and
// purple reaching a red station, and the engine whose line comes first has its loss reported.
TEST_F(Trains, LossWrittenLastIsTheOneReported) {
    struct Case {
        std::vector<std::string> rows;
        std::string lines;
        std::string sentence;
    };
    // The engine added first moves last.
    for (const auto& [rows, lines, sentence] : std::vector<Case>{
             {{"1 ─ ─ 2 . . . . . R"},
              "start 1 right red@0\nstart 2 left blue@0",
              "A red train and a blue train have crashed"},
             {{"1 ─ ─ 2 . . . . . R"},
              "start 2 left blue@0\nstart 1 right red@0",
              "A blue train and a red train have crashed"},
             {{"1 │ . 2 R . . . . ."},
              "start 1 right red@0\nstart 2 right purple@0",
              "A red train has ran out of track"},
             {{"1 │ . 2 R . . . . ."},
              "start 2 right purple@0\nstart 1 right red@0",
              "A purple train has gone to the wrong station"},
             {{"1 ─ 2 ─ R . . . . ."},
              "start 1 right red@0\nstart 2 right red@500",
              "A red train has gone to the wrong station"},
             // The blue engine is running into its station when the red one catches its car.
             {{"1 ─ B . . . . . . ."},
              "start 1 right red@14 blue@0",
              "A red train and a blue train have crashed"},
         }) {
        playBoard(rows, lines);
        ticks(200);
        EXPECT_TRUE(shows(sentence)) << lines;
        // A loss must stop the ticks as well as show its sentence.
        EXPECT_FALSE(Kessvale::self->myTimer.running());
    }
}

TEST_F(Trains, SwitchThrownUnderATrainDoesNotTurnIt) {
    playBoard({"1 a ─ R . . . . . .", ". B . . . . . . . ."}, "switch a ─ ┐\nstart 1 right red@0 blue@60");
    // The tap lands at tick 88, as red reaches the switch's edge. Red and the car behind it must
    // still go straight on to R, while blue, 60 ticks later, takes the bend down to B.
    EXPECT_TRUE(play({{{0, 1}, 88}}));
}

TEST_F(Trains, PassOverPiecesAndBeneathEveryStationWhateverLiesAboveThose) {
    playBoard({"1 ─ ─ a ─ ─ ─ ─ R .", ". . . B . . . . . ."}, "switch a ─ ┐\nstart 1 right red@0 red@40");
    // Leaving the board for a page and coming back must not disturb the order of what lies on it.
    choose("About");
    settle();
    tap("Resume Game");
    // Long enough to bring out both trains: the second, due at 40, sends its engine at tick 120
    // and shows its car from 130.
    ticks(140);

    std::vector<int> depths;
    // The stations are the last stationNum entries of boxList. Splitting there lets the depths be
    // gathered as track, trains, stations, which must then come out in rising order.
    const auto stations = Kessvale::boxList.end() - Kessvale::stationNum;
    std::for_each(Kessvale::boxList.begin(), stations,
                  [&](const auto& track) { depths.push_back(depthOf(*track)); });
    for (const auto& train : Kessvale::bulletList) {
        depths.push_back(depthOf(*train->map));
    }
    std::for_each(stations, Kessvale::boxList.end(),
                  [&](const auto& track) { depths.push_back(depthOf(*track)); });
    EXPECT_TRUE(std::ranges::is_sorted(depths));
}

TEST_F(Trains, RunUnseenWithoutTheirImagesAndTwoHomeInOneTickWinOnce) {
    device.missingImages = {"tt.png", "ttf.png"};
    // Both trains have the same distance to run and the same start, so both come home in tick 115:
    // 34 ticks of travel after tick 80, and one more to leave the display. The win must still be
    // saved only once.
    playBoard({"1 ─ R . 2 ─ B . . ."}, "start 1 right red@0\nstart 2 right blue@0\nalso ─ 0 2\nalso ─ 0 1");
    ticks(100);
    EXPECT_FALSE(shows("tt.png"));
    EXPECT_TRUE(shows("ttb.png"));
    EXPECT_TRUE(shows("ttbf.png"));
    ticks(15);
    EXPECT_TRUE(shows("You have Won!"));
    EXPECT_EQ(saves(), 1);
}

} // namespace
