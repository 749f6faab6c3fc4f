// GameData: the stage files of Hue (stages and locked tiles), ColorTile and Sudoku, and the ColorTile colours.
#include <cstdio>
#include <memory>

#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/stage_cells.h"
#include "data/stage_table_read.h"
#include "data/table_loader.h"

using lumareef::cellInt;
using lumareef::cutCellPoints;
using lumareef::cutTokens;
using lumareef::kStageFileOptions;
using lumareef::tokenInt;

namespace {

// Reads the Hue, ColorTile and Sudoku tables into vectors owned by GameData, and serves two fixed
// colour palettes. A Hue reading also pulls in the lock table, which has no load of its own on
// lookup. Stage lookups go through a shared helper that is given the matching reader, so they can
// start the load. Entries too short to use are skipped one by one, without losing the rest of
// their stage.
constexpr char kHueFile[] = "data/HueData.csv";
constexpr char kHueLockFile[] = "data/HueLockData.csv";
constexpr char kColorTileFile[] = "data/ColorTile.csv";
constexpr char kSudokuFile[] = "data/SudokuMapData.csv";

// "r#g#b", each the low 8 bits of its number; a component the text lacks stays 255.
eng::Color3B hueColor(const char* text) {
    // Starting from 255 is what fills in missing components: "12#300" gives 12, 44 and 255, since
    // 300 keeps only its low 8 bits.
    uint8_t rgb[3] = {255, 255, 255};
    const std::vector<int> values = lumareef::cutTokenInts(text, '#');
    for (size_t i = 0; i < values.size() && i < 3; ++i) rgb[i] = uint8_t(values[i] & 0xFF);
    return {rgb[0], rgb[1], rgb[2]};
}

}  // namespace

void GameData::fnHueGameDataRead() {
    const int read = lumareef::loadTable(kHueFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagHUESTAGEINFO>();
        stage->m_Size = eng::Size(float(reader.getDataVal(row, "w")), float(reader.getDataVal(row, "h")));
        for (int corner = 0; corner < 4; ++corner) {
            char column[24];
            // Builds the column names Color_0 to Color_3, whose digit is also the index into
            // m_Color.
            std::snprintf(column, sizeof column, "Color_%d", corner);
            stage->m_Color[corner] = hueColor(reader.getDataChar(row, column));
        }
        stage->m_nStage = cellInt(reader, row, "stage");
        // The lock table is keyed by a column of the same name, so this value can be given to
        // fnGetHueLockInfo.
        stage->m_nLockIndex = cellInt(reader, row, "lock_index");
        m_vecHueStageData.push_back(std::move(stage));
    });
    // The locks are read only after a stage reading that yielded something; otherwise the lock
    // list stays as it was.
    if (read > 0) fnHueLockGameDataRead();
}

void GameData::fnHueLockGameDataRead() {
    // The locks outlive the stage table, so a second reading must not add copies.
    m_vecHueLockData.clear();
    lumareef::loadTable(kHueLockFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto lock = std::make_unique<tagHUELOCKINFO>();
        lock->m_nLockIndex = cellInt(reader, row, "lock_index");
        lock->m_Size = eng::Size(float(reader.getDataVal(row, "lock_w")), float(reader.getDataVal(row, "lock_h")));
        const int width = cellInt(reader, row, "lock_w");
        // Checked before the positions are cut, because they are stored as cell indices that need
        // the width. A refused lock is not added.
        if (!lumareef::usableStageWidth(kHueLockFile, "lock index", lock->m_nLockIndex, width)) return;
        lock->m_vecLockPos = cutCellPoints(reader.getDataChar(row, "lock_pos"), '#', width);
        m_vecHueLockData.push_back(std::move(lock));
    });
}

tagHUESTAGEINFO* GameData::fnGetHueStageInfo(int stage) {
    return lumareef::recordReadOnFirstUse(*this, m_vecHueStageData, &GameData::fnHueGameDataRead,
                                          &tagHUESTAGEINFO::m_nStage, stage);
}

// Searches only what is already loaded and starts no reading, so the Hue stages must have been
// read first. Where several locks share an index, the first one is returned.
tagHUELOCKINFO* GameData::fnGetHueLockInfo(int index) {
    return lumareef::firstRecordWith(m_vecHueLockData, &tagHUELOCKINFO::m_nLockIndex, index);
}

void GameData::fnColorTileDataRead() {
    lumareef::loadTable(kColorTileFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagCOLORTILESTAGEDATA>();
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_Size = eng::Size(float(reader.getDataVal(row, "size_w")), float(reader.getDataVal(row, "size_h")));
        // '!' parts colour groups, '@' splits the colour from its tiles, '^' parts tiles and '#'
        // splits a tile's two coordinates. "3@0#1^2#1!5@4#4" gives colour 3 at (0, 1) and (2, 1),
        // then colour 5 at (4, 4). As these are coordinates and not cell indices, no width is
        // needed.
        for (const std::string& text : cutTokens(reader.getDataChar(row, "data"), '!')) {
            const std::vector<std::string> parts = cutTokens(text.c_str(), '@');
            // A group without a tile part is dropped whole, whereas one whose tiles are all too
            // short is still added, with an empty list.
            if (parts.size() < 2) continue;
            auto group = std::make_unique<tagCOLORTILEPOS>();
            group->m_nColor = tokenInt(parts[0]);
            for (const std::string& tile : cutTokens(parts[1].c_str(), '^')) {
                const std::vector<int> values = lumareef::cutTokenInts(tile.c_str(), '#');
                // Both coordinates must be there; a tile with one number is passed over and the
                // next is tried.
                if (values.size() < 2) continue;
                group->m_vecMapPos.emplace_back(float(values[0]), float(values[1]));
            }
            stage->m_vecColorTile.push_back(std::move(group));
        }
        m_vecColorTileData.push_back(std::move(stage));
    });
}

tagCOLORTILESTAGEDATA* GameData::fnGetColorTileDataAtStage(int stage) {
    return lumareef::recordReadOnFirstUse(*this, m_vecColorTileData, &GameData::fnColorTileDataRead,
                                          &tagCOLORTILESTAGEDATA::m_nStage, stage);
}

eng::Color3B GameData::fnTileColor_ColorValueAtIndex(int index) const {
    // The table is static, so it is not rebuilt at each call. The index goes to the helper
    // unchecked, and the helper brings it into the palette's range.
    static constexpr eng::Color3B kColors[16] = {
        {255, 219, 38}, {175, 0, 0},    {55, 150, 255}, {130, 195, 45}, {255, 108, 12}, {204, 68, 207},
        {56, 51, 199},  {0, 174, 126},  {233, 188, 35}, {221, 42, 165}, {0, 178, 87},   {44, 89, 208},
        {129, 48, 50},  {189, 189, 189}, {106, 106, 106}, {143, 134, 82},
    };
    return lumareef::wrappedPaletteColour(kColors, index);
}

eng::Color3B GameData::fnTileColor_CompleteColorAtIndex(int index) const {
    // One entry longer than the other palette and in its own order, so the same index gives
    // unrelated colours in the two: index 0 is {122, 210, 232} here and {255, 219, 38} there.
    static constexpr eng::Color3B kColors[17] = {
        {122, 210, 232}, {173, 219, 219}, {224, 228, 203}, {235, 133, 33}, {241, 104, 0}, {195, 1, 100},
        {129, 38, 157},  {228, 100, 161}, {151, 83, 158},  {127, 196, 225}, {102, 177, 33}, {189, 207, 1},
        {182, 235, 0},   {102, 188, 247}, {248, 132, 205}, {245, 64, 35},  {248, 172, 1},
    };
    return lumareef::wrappedPaletteColour(kColors, index);
}

void GameData::fnSudokuDataRead() {
    // Comes before the load because the callback only appends; a second reading would otherwise
    // double the stages.
    fnSudokuMapDataDestroy();
    lumareef::loadTable(kSudokuFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagSUDOKUMAPDATA>();
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_nMapSize = cellInt(reader, row, "MapSize");
        for (const std::string& text : cutTokens(reader.getDataChar(row, "Data"), '!')) {
            const std::vector<int> values = lumareef::cutTokenInts(text.c_str(), '#');
            // A cell needs four numbers: kind, the two coordinates and the number shown. "1#3#0#7"
            // is kind 1 at (3, 0) with number 7. Shorter cells are skipped and further numbers
            // ignored, while the stage is stored even if no cell remains.
            if (values.size() < 4) continue;
            auto cell = std::make_unique<tagSUDOKUMAPDATACELL>();
            cell->m_nKind = values[0];
            cell->m_MapPos = eng::Vec2(float(values[1]), float(values[2]));
            cell->m_nNumber = values[3];
            stage->m_vecCell.push_back(std::move(cell));
        }
        m_vecSudokuData.push_back(std::move(stage));
    });
}

tagSUDOKUMAPDATA* GameData::fnGetSudokuMapData(int stage) {
    return lumareef::recordReadOnFirstUse(*this, m_vecSudokuData, &GameData::fnSudokuDataRead,
                                          &tagSUDOKUMAPDATA::m_nStage, stage);
}
