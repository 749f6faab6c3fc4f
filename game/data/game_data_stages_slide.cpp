// GameData: the stage files of Slide, Unblock and MazeDash.
#include <map>
#include <memory>

#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/stage_cells.h"
#include "data/stage_table_read.h"
#include "data/table_loader.h"
#include "engine/log.h"

using lumareef::cellIndexToPoint;
using lumareef::cellInt;
using lumareef::cellText;
using lumareef::cutCellPoints;
using lumareef::cutTokens;
using lumareef::kStageFileOptions;
using lumareef::tokenInt;

namespace {

// Turns three CSV stage tables into records owned by GameData's vectors and looks a record up by
// its stage number or map index. Each reader hands loadTable a callback that builds one record per
// row and appends it only after usableStageWidth accepts the width, because cell indices become
// points through that width. The finders pass the vector, its reader and the key field to one
// shared helper, so a lookup can start the load itself. Slide and Unblock drop their old records
// before reading, while MazeDash keeps what it already has.
constexpr char kSlideFile[] = "data/Slide.csv";
constexpr char kUnblockFile[] = "data/unblock.csv";
constexpr char kMazeDashFile[] = "data/MazeRun.csv";

// The obstacle type of a MapObjectData code; 0 for a code that makes none.
int32_t obstacleType(int code) {
    switch (code) {
        case 1: return 1;
        // Two codes share type 2, so the type cannot be turned back into its code; the stage's raw
        // row still holds the original text.
        case 50:
        case 51: return 2;
        case 60: return 3;
        case 61: return 4;
        case 100: return 5;
        case 101: return 6;
        case 102: return 7;
        case 103: return 8;
        default: return 0;
    }
}

std::unique_ptr<tagSLIDEBASEDATA> slideTile(const std::string& text, int width) {
    int values[10] = {};
    bool present[10] = {};
    const std::vector<std::string> tokens = cutTokens(text.c_str(), '#');
    for (size_t i = 0; i < tokens.size() && i < 10; ++i) {
        values[i] = tokenInt(tokens[i]);
        present[i] = true;
    }
    auto tile = std::make_unique<tagSLIDEBASEDATA>();
    tile->m_nSolutionDirect = values[1];
    tile->m_nSolutionLine = values[0];
    tile->m_nLine = values[2];
    tile->m_nDirect = values[3];
    tile->m_nSolutionBlock = values[4];
    tile->m_nBlock = values[5];
    // Index 0 is a value the text can really hold, so the presence flag, not the number, decides
    // whether a position is set. Without the token the record keeps its own initial position.
    if (present[6]) tile->m_MapPos = cellIndexToPoint(values[6], width);
    if (present[7]) tile->m_CheckMapPos = cellIndexToPoint(values[7], width);
    tile->m_bSolutionCell = values[8] != 0;
    tile->m_bSolutionBlock = values[9] != 0;
    return tile;
}

}  // namespace

void GameData::fnLoadSlideMap() {
    eng::log("### fnLoadSlideMap ###");
    // Must come before the load: the callback only appends, so a repeated reading would otherwise
    // add each stage again.
    fnSlideDestroy();
    lumareef::loadTable(kSlideFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        const char* data = reader.getDataChar(row, "Data");
        // Leaves the callback for this row only, so a row without tile data adds no stage.
        if (data == nullptr) return;
        auto stage = std::make_unique<tagSLIDESTAGEDATA>();
        stage->m_nWidth = cellInt(reader, row, "SizeW");
        stage->m_nHeight = cellInt(reader, row, "SizeH");
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_strStageName = cellText(reader, row, "stageneme");
        // Has to precede the tiles, since slideTile converts indices with this width. A refused
        // stage is freed here by its unique_ptr and never reaches the vector.
        if (!lumareef::usableStageWidth(kSlideFile, "stage", stage->m_nStage, stage->m_nWidth)) return;
        // '^' parts the tiles and '#' the numbers inside one, so "3#1^2#0" makes two tiles, kept
        // in text order.
        for (const std::string& text : cutTokens(data, '^')) stage->m_vecTile.push_back(slideTile(text, stage->m_nWidth));
        m_vecSlideData.push_back(std::move(stage));
    });
}

tagSLIDESTAGEDATA* GameData::fnFindDataAtIndexForSlide(int stage) {
    return lumareef::recordReadOnFirstUse(*this, m_vecSlideData, &GameData::fnLoadSlideMap,
                                          &tagSLIDESTAGEDATA::m_nStage, stage);
}

void GameData::fnUnblockDataRead() {
    fnUnblockDataDestroy();
    lumareef::loadTable(kUnblockFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagUNBLOCKSTAGEINFO>();
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_Size = eng::Size(float(reader.getDataVal(row, "size_w")), float(reader.getDataVal(row, "size_h")));
        // The same column is read again as an integer because index conversion needs a whole
        // width, while m_Size holds floats.
        const int width = cellInt(reader, row, "size_w");
        if (!lumareef::usableStageWidth(kUnblockFile, "stage", stage->m_nStage, width)) return;
        stage->m_GoalPos = cellIndexToPoint(cellInt(reader, row, "Goal"), width);
        // Three separators nest here: '!' between blocks, '@' between a block's parts and '#'
        // between its cells. "1@0@6#7!2@1@3#9" gives a block of kind 1, axis 0 on cells 6 and 7,
        // then one of kind 2, axis 1 on cells 3 and 9.
        for (const std::string& text : cutTokens(reader.getDataChar(row, "data"), '!')) {
            const std::vector<std::string> parts = cutTokens(text.c_str(), '@');
            auto block = std::make_unique<tagUNBLOCKONEBLOCKINFO>();
            // A block with missing parts is still added; the fields it lacks keep the record's
            // initial values.
            if (parts.size() > 0) block->m_nKind = tokenInt(parts[0]);
            if (parts.size() > 1) block->m_nAxis = tokenInt(parts[1]);
            if (parts.size() > 2) block->m_vecMapPos = cutCellPoints(parts[2], '#', width);
            stage->m_vecBlock.push_back(std::move(block));
        }
        m_vecUnblockData.push_back(std::move(stage));
    });
}

void GameData::fnReadMazeDashData() {
    // Loaded stages stay in place, so records already handed out remain valid when this is called
    // again.
    if (!m_vecMazeDashData.empty()) return;
    lumareef::loadTable(kMazeDashFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto raw = std::make_unique<tagMAZEDASHCSVDATA>();
        raw->m_nMapIndex = cellInt(reader, row, "MapIndex");
        raw->m_nBlinkCount = cellInt(reader, row, "BlinkCount");
        raw->m_nLineCount = cellInt(reader, row, "LineCount");
        raw->m_nBoxCount = cellInt(reader, row, "BoxCount");
        raw->m_nArrowCount = cellInt(reader, row, "ArrowCount");
        raw->m_nGatewayCount = cellInt(reader, row, "GatewayCount");
        raw->m_nKeyboxCount = cellInt(reader, row, "KeyboxCount");
        raw->m_nRotate = cellInt(reader, row, "Rotate");
        const int width = cellInt(reader, row, "Width");
        raw->m_Size = eng::Size(float(width), float(cellInt(reader, row, "Height")));
        raw->m_strMapData = cellText(reader, row, "MapData");
        raw->m_strMapObjectData = cellText(reader, row, "MapObjectData");
        raw->m_strMapNumber = cellText(reader, row, "MapNumber");
        // The raw row is complete by now, but a refused width drops it too, and the row leaves
        // nothing behind.
        if (!lumareef::usableStageWidth(kMazeDashFile, "map index", raw->m_nMapIndex, width)) return;

        auto stage = std::make_unique<tagMAZEDASHDATA>();
        stage->m_nMapIndex = raw->m_nMapIndex;
        stage->m_nRotate = raw->m_nRotate;
        stage->m_Size = raw->m_Size;

        const char* mapData = reader.getDataChar(row, "MapData");
        const char* mapNumber = reader.getDataChar(row, "MapNumber");
        // Sequences need both columns. Without them the stage is still stored, and its obstacles
        // are still read below.
        if (mapData != nullptr && mapNumber != nullptr) {
            const std::vector<std::string> data = cutTokens(mapData, '#');
            const std::vector<std::string> numbers = cutTokens(mapNumber, '#');
            // Cells by their sequence number, each list in cell order.
            std::map<int, std::vector<size_t>> cellsOf;
            // The position in the text is the cell index. With data "1#1#2#0#1", sequence 1 gets
            // cells 0, 1 and 4, and sequence 2 gets cell 2; cell 3 lands under 0, which the loop
            // from 1 never asks for.
            for (size_t i = 0; i < data.size(); ++i) cellsOf[tokenInt(data[i])].push_back(i);
            // Sequences run 1, 2, 3, ... up to the first number no cell has.
            for (int k = 1;; ++k) {
                const auto found = cellsOf.find(k);
                // A gap ends the stage's sequences: with numbers 1, 2 and 4 present, the cells of
                // 4 are left out.
                if (found == cellsOf.end()) break;
                auto sequence = std::make_unique<tagSEQUENCEINFO>();
                sequence->m_nSequence = k;
                for (size_t i : found->second) {
                    auto order = std::make_unique<tagMAPORDER>();
                    order->m_MapPos = cellIndexToPoint(int(i), width);
                    // The two texts run in parallel by cell; where MapNumber is the shorter one,
                    // the order becomes 0.
                    order->m_nOrder = i < numbers.size() ? tokenInt(numbers[i]) : 0;
                    sequence->m_vecOrder.push_back(std::move(order));
                }
                stage->m_vecSequence.push_back(std::move(sequence));
            }
        }
        const std::vector<std::string> objects = cutTokens(reader.getDataChar(row, "MapObjectData"), '#');
        for (size_t i = 0; i < objects.size(); ++i) {
            const int32_t type = obstacleType(tokenInt(objects[i]));
            // The skipped entry still counts as a cell, so "0#50#0#100" puts type 2 on cell 1 and
            // type 5 on cell 3.
            if (type == 0) continue;
            auto obstacle = std::make_unique<tagOBSTACLEDATA>();
            obstacle->m_MapPos = cellIndexToPoint(int(i), width);
            obstacle->m_nType = type;
            stage->m_vecObstacle.push_back(std::move(obstacle));
        }
        // The stage takes over the raw row, and raw is null afterwards, so this must follow its
        // last use.
        stage->m_pCSVData = std::move(raw);
        m_vecMazeDashData.push_back(std::move(stage));
    });
}

tagMAZEDASHDATA* GameData::fnGetMazeDashStageInfo(int index) {
    return lumareef::recordReadOnFirstUse(*this, m_vecMazeDashData, &GameData::fnReadMazeDashData,
                                          &tagMAZEDASHDATA::m_nMapIndex, index);
}
