/*
 * Draws levels as tiles on one image and saves it as a PNG. The sheet is sized from the number of
 * entries, and a painter then goes through them, moving the origin to each tile and drawing
 * caption, board and timetable relative to it. Pictures are loaded on first use and kept for the
 * painter's life, so the boards of a sheet share them.
 */
#include "tools/levels/Sheet.h"

#include "tools/levels/model/Board.h"
#include "tools/levels/model/Lists.h"

#include <cairo.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace design {
namespace {

constexpr int BoardsPerRow = 4;
constexpr int CellPixels = 44;
constexpr int Margin = 12;
constexpr int CaptionHeight = 20;
constexpr int TimetableHeight = 26;
constexpr int BoardWidth = grid::Columns * CellPixels;
constexpr int BoardHeight = grid::Rows * CellPixels;
constexpr int TileWidth = BoardWidth + 2 * Margin;
// The caption takes the place of a top margin, so only the bottom one is added.
constexpr int TileHeight = CaptionHeight + BoardHeight + TimetableHeight + Margin;
/// The timetables share one scale, which the longest level just fits.
constexpr double PixelsPerTick = BoardWidth / 1600.0;

constexpr unsigned Paper = 0xFFFFFF;
constexpr unsigned Ink = 0x202020;
constexpr unsigned Ground = 0xDDE8C6;
constexpr std::array<unsigned, 5> EngineColours{0x2A6FDB, 0xD8342C, 0x2E9E48, 0x8E44C8, 0xF29018};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Holds the drawing context for one sheet together with the pictures loaded so far. Constructing
// it paints the whole sheet, so it has to exist before anything is drawn.
class Painter {
public:
    Painter(cairo_surface_t* sheet, std::filesystem::path folder)
        : context(cairo_create(sheet), cairo_destroy), assets(std::move(folder)) {
        // A new image surface is black, so the paper has to be painted first.
        setColour(Paper);
        cairo_paint(context.get());
        cairo_set_font_size(context.get(), 15);
    }

    void drawTile(const SheetEntry& entry, int left, int top) {
        // Without this reset, each tile's offset would be added to that of the tile before. After
        // the move, the origin is the top left corner of the board: the caption lies at negative
        // heights and the timetable below the board's height.
        cairo_identity_matrix(context.get());
        cairo_translate(context.get(), left + Margin, top + CaptionHeight);
        drawCaption(entry);
        drawBoard(entry.level);
        drawTimetable(entry.level);
    }

private:
    void setColour(unsigned rgb) {
        // Each channel is scaled from 0 to 255 down to 0 to 1: for 0x2A6FDB, red is 0x2A, or 42,
        // which gives about 0.165. Red goes unmasked, so a colour must not have bits above the
        // lowest 24.
        cairo_set_source_rgb(context.get(), (rgb >> 16U) / 255.0, (rgb >> 8U & 0xFFU) / 255.0,
                             (rgb & 0xFFU) / 255.0);
    }

    void fill(unsigned rgb, double x, double y, double width, double height) {
        setColour(rgb);
        cairo_rectangle(context.get(), x, y, width, height);
        cairo_fill(context.get());
    }

    // The map keeps ownership of the surface, so callers must not destroy the pointer they get.
    cairo_surface_t* picture(const std::string& name) {
        auto found = pictures.find(name);
        if (found == pictures.end()) {
            const std::filesystem::path path = assets / (name + ".png");
            Surface surface(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
            // Cairo reports a failed load through the status of the surface it returns, not
            // through a null pointer. Throwing here keeps the failed surface out of the map.
            if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
                throw std::runtime_error("cannot read " + path.string());
            }
            found = pictures.emplace(name, std::move(surface)).first;
        }
        return found->second.get();
    }

    void drawPicture(const std::string& name, Cell cell) {
        cairo_surface_t* surface = picture(name);
        // The width alone sets the scale for both directions, so a picture has to be square to
        // fill its cell exactly. One 88 pixels wide is drawn at half size.
        const double scale = static_cast<double>(CellPixels) / cairo_image_surface_get_width(surface);
        cairo_save(context.get());
        // Moving before scaling keeps the offset in sheet pixels; the other way round, the scale
        // would shrink or stretch it too. Saving and restoring keeps both from reaching the next
        // picture.
        cairo_translate(context.get(), cell.column * CellPixels, cell.row * CellPixels);
        cairo_scale(context.get(), scale, scale);
        cairo_set_source_surface(context.get(), surface, 0, 0);
        cairo_paint(context.get());
        cairo_restore(context.get());
    }

    void drawCaption(const SheetEntry& entry) {
        const std::string caption = std::to_string(entry.number) + ":  " +
                                    std::to_string(entry.level.engineCount()) + " engines, " +
                                    std::to_string(entry.level.taps.size()) + " taps";
        setColour(Ink);
        cairo_move_to(context.get(), 0, -5);
        cairo_show_text(context.get(), caption.c_str());
    }

    void drawBoard(const LevelRecord& level) {
        fill(Ground, 0, 0, BoardWidth, BoardHeight);
        for (const PieceRecord& entry : level.pieces) {
            // Going backwards through the codes leaves the first one on top, with the other
            // alternatives beneath it.
            for (auto code = entry.codes.rbegin(); code != entry.codes.rend(); ++code) {
                drawPicture(std::to_string(*code), entry.cell);
            }
        }
        // Stations come after the pieces, so that they cover any track laid under them.
        for (const StartStationRecord& station : level.startStations) {
            drawPicture("SS", station.cell);
        }
        for (const EndStationRecord& station : level.endStations) {
            drawPicture('S' + std::to_string(station.colour), station.cell);
        }
    }

    /// One line of departures for each start station.
    void drawTimetable(const LevelRecord& level) {
        constexpr int Mark = 7;
        // Each line takes 8 pixels after a gap of 2, so three start stations fill the timetable's
        // height of 26 exactly.
        int y = BoardHeight + 2;
        for (const StartStationRecord& station : level.startStations) {
            for (const EngineRecord& engine : station.engines) {
                // Colour codes count from 1, the array from 0. The left edge of the mark is the
                // moment of departure.
                fill(at(EngineColours, engine.colour - 1), engine.delay * PixelsPerTick, y, Mark, Mark);
            }
            y += Mark + 1;
        }
    }

    Context context;
    std::filesystem::path assets;
    std::map<std::string, Surface> pictures;
};

} // namespace

void drawSheet(std::span<const SheetEntry> entries, const std::filesystem::path& assets,
               const std::filesystem::path& file) {
    // Rounds up, so that a last row that is not full still gets its space: 5 entries give (5 + 3)
    // / 4 = 2 rows.
    const int rows = (sizeOf(entries) + BoardsPerRow - 1) / BoardsPerRow;
    const Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, BoardsPerRow * TileWidth, rows * TileHeight),
        cairo_surface_destroy);
    Painter painter(sheet.get(), assets);
    for (int index = 0; index < sizeOf(entries); ++index) {
        // The remainder picks the column and the quotient the row, so index 5 lands in the second
        // column of the second row.
        painter.drawTile(at(entries, index), index % BoardsPerRow * TileWidth,
                         index / BoardsPerRow * TileHeight);
    }
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace design
