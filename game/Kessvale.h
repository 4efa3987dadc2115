#pragma once

#include "platform/Container.h"
#include "platform/ImageLoader.h"
#include "platform/Signal.h"
#include "platform/TextField.h"
#include "platform/Timer.h"

#include <array>
#include <list>
#include <memory>
#include <vector>

namespace platform {
class ScrollPane;
class Store;
} // namespace platform

class AboutScreen;
class EndGameDialog;
class Hint;
class HowToPlay;
class LockedScreenDialog;
class MenuBar;
class MenuLink;
class OptionScreen;
class ScoresScreen;
class SubScreen;
class Track;
class TrainCar;

/// The values of `Kessvale::newActivePage`.
namespace page {
/// Also stands while the list is shown after a page has closed over it. See `boardIsCurrentPage`.
inline constexpr int Board = 0;
inline constexpr int Options = 1;
inline constexpr int List = 2;
inline constexpr int About = 4;
} // namespace page

/// The values of `Kessvale::crashReason`.
namespace loss {
inline constexpr int Collision = 1;
inline constexpr int WrongStation = 2;
inline constexpr int Derailment = 3;
} // namespace loss

/// The game's controller, and the one display on which every piece, train, page and dialog lies.
///
/// Only one exists at a time. What the board, the loader and the screens share is static, and is put back
/// to its defaults when the controller goes. Each section below is implemented in the file that it names.
class Kessvale : public platform::Container {
public:
    static constexpr int MAXLEVEL = 220;

    static inline Kessvale* self = nullptr;

    // ---- Start-up and the tick: Kessvale.cpp

    /// Needs a `platform::Application`, on whose stage it is then to be put.
    Kessvale();
    ~Kessvale() override;

    /// Ends the "Loading..." screen.
    void formatPro();
    /// One game tick.
    void tock();
    /// An engine has finished its run into its station. The last one wins the level.
    static void arrivedHome();

    /// The level's pieces and switches, and then its `stationNum` stations.
    static inline std::vector<std::shared_ptr<Track>> boxList;
    static inline int stationNum = 0;
    /// The level's trains, each car just before its engine. They move, and are stacked, in this order.
    static inline std::vector<std::shared_ptr<TrainCar>> bulletList;

    /// The engines and the cars, by colour code.
    static inline platform::ImagePtr bitmap1, bitmap2, bitmap3, bitmap4, bitmap5;
    static inline platform::ImagePtr bitmap1f, bitmap2f, bitmap3f, bitmap4f, bitmap5f;

    /// Trains move while this runs and a level is in progress. Pausing is stopping it.
    platform::Timer myTimer{platform::Timer::Mode::Repeating, TickLength, [this] { tock(); }};
    static constexpr platform::Duration TickLength{30};
    static constexpr platform::Duration StartUpDelay{2500};

    // ---- Level play: LevelPlay.cpp

    /// Starts `currentLevel`: after its hint, if it has one and `showDialog` is set, or else at once.
    void newGame(bool showDialog);
    void closeDialogMainMenu();
    void restartLevel();

    int currentLevel = 1;

    static inline bool levelLost = false;
    static inline int crashReason = 0;
    static inline int crashColor = 0;
    /// The train that was hit. It means something only after a collision.
    static inline int crashColor2 = 0;
    /// Engines that are not home yet.
    static inline int outstandingTrains = 0;

    // ---- Progress: Progress.cpp

    static void saveData();

    /// By level number. Element 0 is stored like the others, and belongs to no level.
    static inline std::array<bool, MAXLEVEL + 1> levelsWon{};
    static inline int lastLevel = 1;
    static inline int winCount = 0;

    // ---- The menu, and pausing: Menu.cpp

    /// Opens the menu and pauses the game.
    void showNavigation();
    /// While the menu is open, these two watch the whole stage for a reason to close it.
    void hideNavigation(const platform::TapEvent& event);
    void onSwipe(const platform::SwipeEvent& event);
    /// Closes the menu. With `resume`, play goes on if nothing else is in its way.
    void menuUP(bool resume);

    /// Of every slide of the bar, the tab and the pages.
    static constexpr platform::Duration SlideTime{300};

    // ---- Pages: Pages.cpp

    /// Shows the level list, abandoning a level in progress.
    void showHighScores();
    /// Closes the level list, for a level to start.
    void highScoreScreenDone();
    void optionsScreen();
    void optionScreenDone();
    void showAbout();
    void aboutScreenDone();
    void subScreenSwipe(const platform::SwipeEvent& event);
    /// Shows, and removes, the how-to-play overlay.
    void aboutPage();
    void aboutOver();
    /// Shows, and removes, the locked-level dialog.
    void lockedMessage(int level);
    void rmlScreen();

    static bool boardIsCurrentPage() { return newActivePage == page::Board && !levelSelect; }

    static inline int newActivePage = page::Board;
    /// A level list exists, if only beneath a page.
    static inline bool levelSelect = false;

    // ---- Keys: Keys.cpp

    void _onKeyDown(platform::KeyEvent& event);

protected:
    platform::DisplayObject* hitTest(platform::Point point) override;

private:
    /// Takes an object, if there is one, off the display and lets go of it.
    template <typename T>
    static void drop(std::shared_ptr<T>& object) {
        if (const auto dropped = std::exchange(object, nullptr)) {
            dropped->removeFromParent();
        }
    }

    // ---- Start-up and the tick

    void loadTrainImages();
    static void clearSharedState();

    static void ldr_complete(const platform::ImagePtr& image) { bitmap2 = image; }
    static void ldr_blue(const platform::ImagePtr& image) { bitmap1 = image; }
    static void ldr_green(const platform::ImagePtr& image) { bitmap3 = image; }
    static void ldr_pur(const platform::ImagePtr& image) { bitmap4 = image; }
    static void ldr_orn(const platform::ImagePtr& image) { bitmap5 = image; }
    static void ldr_redf(const platform::ImagePtr& image) { bitmap2f = image; }
    static void ldr_bluef(const platform::ImagePtr& image) { bitmap1f = image; }
    static void ldr_greenf(const platform::ImagePtr& image) { bitmap3f = image; }
    static void ldr_purf(const platform::ImagePtr& image) { bitmap4f = image; }
    static void ldr_ornf(const platform::ImagePtr& image) { bitmap5f = image; }

    platform::ImageLoader ldr, ldrBlue, ldrGreen, ldrPur, ldrOrn;
    platform::ImageLoader ldrRedf, ldrBluef, ldrGreenf, ldrPurf, ldrOrnf;

    platform::Timer startUp{platform::Timer::Mode::Once, StartUpDelay, [this] { formatPro(); }};
    platform::Watch<> exitWatch{saveData};
    platform::Watch<platform::KeyEvent&> keyWatch{[this](auto& event) { _onKeyDown(event); }};

    /// "Loading..." in `myFormat`, until the first level makes it the caption in `levelFormat`.
    std::shared_ptr<platform::TextField> levelText;
    static constexpr platform::TextFormat myFormat{.size = 160};
    static constexpr platform::TextFormat levelFormat{.size = 60, .align = platform::Align::Left};

    // ---- Level play

    void clearBoard();
    void drawBoxes();
    void startPlay();
    void closeHint();
    void gameWon();
    void gameLost();
    void showGameOver(bool win);
    void closeDialogNextGame();
    void closeDialogReplayGame();

    /// From the start of play until the level is won, lost or left. A pause does not change it.
    bool gameInProgress = false;
    std::shared_ptr<Hint> showHint;
    static inline std::shared_ptr<EndGameDialog> gameOverDialog;

    // ---- Progress

    static void loadProgress();
    static void countWins();

    static std::unique_ptr<platform::Store> so;

    // ---- The menu, and pausing

    void hideMenuUI();
    void resetMenu();
    void raiseVisibleMenu();
    void resumeIfUncovered();

    static inline std::shared_ptr<MenuBar> menuUI;
    static inline std::shared_ptr<MenuLink> mLink;

    platform::Timer barRemoval{platform::Timer::Mode::Once, SlideTime, [this] { hideMenuUI(); }};
    platform::Watch<const platform::TapEvent&> menuTapWatch{[this](auto& event) { hideNavigation(event); }};
    platform::Watch<const platform::SwipeEvent&> menuSwipeWatch{[this](auto& event) { onSwipe(event); }};
    /// The menu is open, and was opened after the last page or list closed. That page's removal may still
    /// be to come, and must not undo the pause.
    bool menuOpenedSinceClose = false;

    // ---- Pages

    void buildLevelList();
    /// The list's scroll position for a level. Wide, since a stored level can be any number.
    static std::int64_t scrollPositionFor(int level) { return std::int64_t{level} * 30 - 500; }
    /// The options page or the about page, if the page code names one.
    static SubScreen* currentSubScreen();
    void openPage(const std::shared_ptr<SubScreen>& screen, int code);
    void tweenScreen(SubScreen& screen);
    void tweenScreenOff(SubScreen& screen);
    void killScreen();
    void killLater();

    static inline std::shared_ptr<ScoresScreen> scoreS;
    static inline std::shared_ptr<OptionScreen> optionS;
    static inline std::shared_ptr<AboutScreen> aboutS;
    static inline std::shared_ptr<HowToPlay> htp;
    /// The how-to-play overlay is shown.
    static inline bool tick = false;
    /// The pane of the list built last. It outlasts that list.
    std::shared_ptr<platform::ScrollPane> scroller;
    std::shared_ptr<LockedScreenDialog> lScreen;

    std::list<platform::Timer> pageRemovals;
    platform::Watch<const platform::SwipeEvent&> pageSwipeWatch{
        [this](auto& event) { subScreenSwipe(event); }};

    // ---- Keys

    void goBack();
};
