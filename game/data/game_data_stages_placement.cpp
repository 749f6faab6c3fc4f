// GameData: the stage files of HexaGlow, Square and Tangram, and the plain Tangram colour table.
#include <algorithm>
#include <cmath>
#include <memory>

#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/stage_cells.h"
#include "data/table_loader.h"
#include "engine/log.h"

using lumareef::cellInt;
using lumareef::cellText;
using lumareef::cutCellPoints;
using lumareef::cutTokens;
using lumareef::kStageFileOptions;
using lumareef::tokenInt;

namespace {

// Builds the stage records of three puzzles in which pieces are placed on a board. HexaGlow and
// Square go through one template that differs only in record types and grid widths, and Square
// then makes a second pass to derive drawing offsets from the tray cells. Tangram has its own
// reader, because its points lie on two lattices computed from each map's width, and it loads the
// colour table afterwards. The lookups for HexaGlow and Square load on first use and return
// pointers still owned by GameData.
constexpr char kHexaGlowFile[] = "data/HexaGlow.csv";
constexpr char kSquareFile[] = "data/Square.csv";
constexpr char kTangramFile[] = "data/TangramData.csv";
constexpr char kTangramColorFile[] = "data/TangramColor.csv";

// Columns per row of the two grids a piece can refer to. The same cell index means a different
// point on each, so a cell list must be cut with the width of its own grid.
struct PlacementGrids {
    int board;
    int tray;
};
constexpr PlacementGrids kHexaGlowGrids{9, 17};
constexpr PlacementGrids kSquareGrids{10, 24};

// HexaGlow and Square share one format; Square pieces add tray offsets afterwards.
template <class Stage, class Piece>
void readPlacementStages(const char* file, PlacementGrids grids, lumareef::OwnedList<Stage>& table) {
    lumareef::loadTable(file, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<Stage>();
        stage->m_nStage = cellInt(reader, row, "Stage");
        stage->m_strStageName = cellText(reader, row, "StageName");
        // Pieces are split at '!', their fields at '$' and cells at '#'. "3$0$12#13$40#41" is a
        // movable piece of colour 3 with board cells 12 and 13 and tray cells 40 and 41.
        for (const std::string& text : cutTokens(reader.getDataChar(row, "Data"), '!')) {
            const std::vector<std::string> parts = cutTokens(text.c_str(), '$');
            auto piece = std::make_unique<Piece>();
            if (parts.size() > 0) piece->m_nColor = tokenInt(parts[0]);
            // Read before the cell lists because it decides which grid the third field belongs to.
            // Only the value 1 means fixed.
            if (parts.size() > 1) piece->m_bFixed = tokenInt(parts[1]) == 1;
            if (parts.size() > 2) {
                if (piece->m_bFixed) {
                    // A fixed piece stays in the tray: its cells are tray cells, kept as both lists.
                    piece->m_vecTrayPos = cutCellPoints(parts[2], '#', grids.tray, true);
                    piece->m_vecMapPos = piece->m_vecTrayPos;
                } else {
                    piece->m_vecMapPos = cutCellPoints(parts[2], '#', grids.board, true);
                }
            }
            // A fixed piece already took its tray cells from the third field, so a fourth must not
            // overwrite them.
            if (parts.size() > 3 && !piece->m_bFixed) piece->m_vecTrayPos = cutCellPoints(parts[3], '#', grids.tray, true);
            stage->m_vecPiece.push_back(std::move(piece));
        }
        stage->m_vecLock = cutCellPoints(reader.getDataChar(row, "Lock"), '#', grids.board, true);
        table.push_back(std::move(stage));
    });
}

// Design offsets of a Square piece's tray cells from its leftmost (then lowest-row) cell; odd
// tray columns sit 43 units lower. Worked in double so that no index can overflow.
std::vector<eng::Vec2> squareTrayOffsets(const std::vector<eng::Vec2>& cells) {
    std::vector<eng::Vec2> offsets;
    if (cells.empty()) return offsets;
    eng::Vec2 m = cells.front();
    // Ties on the column go to the smaller row, which makes the reference cell independent of the
    // order of the list.
    for (const eng::Vec2& c : cells)
        if (c.x < m.x || (c.x == m.x && c.y < m.y)) m = c;
    const auto odd = [](float x) { return double(int64_t(x) % 2); };
    // With cells (2, 3) and (3, 3) the reference is (2, 3) and the second offset is 75, 43. With
    // (3, 3) and (4, 4) the column is again one step on, but the parity term is -1, so y is 86 -
    // 43 = 43.
    for (const eng::Vec2& c : cells)
        offsets.emplace_back(float(75.0 * (double(c.x) - double(m.x))),
                             float(86.0 * (double(c.y) - double(m.y)) + 43.0 * (odd(c.x) - odd(m.x))));
    return offsets;
}

// A lattice point: column by the truncated lattice width, row by a float division, truncated.
eng::Vec2 latticePoint(int index, int latticeWidth, float exactWidth) {
    // Index 14 on a lattice 5 wide gives column 14 % 5 = 4 and row 2, cut from 2.8. The integer
    // width must not be zero, which the caller ensures by checking it first.
    return {float(index % latticeWidth), std::trunc(float(index) / exactWidth)};
}

}  // namespace

void GameData::fnMapDataLoad_HexaGlow() {
    fnHexaMapDataDestroy();
    readPlacementStages<tagHGMAPDATA, tagHGBASICOBJ>(kHexaGlowFile, kHexaGlowGrids, m_vecHexaGlowData);
}

tagHGMAPDATA* GameData::fnGetMapInfoAtStageNum_HexaGlow(int stage) {
    if (m_vecHexaGlowData.empty()) fnMapDataLoad_HexaGlow();
    return lumareef::firstRecordWith(m_vecHexaGlowData, &tagHGMAPDATA::m_nStage, stage);
}

void GameData::fnLoadSquareMap() {
    eng::log("### fnLoadSquareMap ###");
    fnSquareDestroy();
    readPlacementStages<tagSQUAREMAPDATA, tagSQUAREBASICOBJ>(kSquareFile, kSquareGrids, m_vecSquareData);
    // Has to follow the load, as it works on the finished tray lists. Fixed pieces are passed over
    // and get no offsets here.
    for (const auto& stage : m_vecSquareData)
        for (const auto& piece : stage->m_vecPiece)
            if (!piece->m_bFixed) piece->m_vecTrayOffset = squareTrayOffsets(piece->m_vecTrayPos);
}

tagSQUAREMAPDATA* GameData::fnFindDataAtIndexForSquare(int stage) {
    if (m_vecSquareData.empty()) fnLoadSquareMap();
    return lumareef::firstRecordWith(m_vecSquareData, &tagSQUAREMAPDATA::m_nStage, stage);
}

void GameData::fnTangramDataRead() {
    const int read = lumareef::loadTable(kTangramFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagTANGRAMSTAGEDATA>();
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_MapSize =
            eng::Size(float(reader.getDataVal(row, "MapSizeW")), float(reader.getDataVal(row, "MapSizeH")));
        // Lattice points sit on cell edges, hence one more than the cells: a map 4 wide has 5
        // coarse points per row and, with 8 steps per cell, 33 fine ones.
        const float coarseWidth = stage->m_MapSize.width + 1.f;
        const float fineWidth = 8.f * stage->m_MapSize.width + 1.f;
        const int coarseLattice = lumareef::truncatedInt(coarseWidth);
        const int fineLattice = lumareef::truncatedInt(fineWidth);
        // Testing the smaller of the two covers both divisors: a width of -1 would give 0 and -7.
        if (!lumareef::usableStageWidth(kTangramFile, "stage", stage->m_nStage, std::min(coarseLattice, fineLattice)))
            return;
        for (const std::string& text : cutTokens(reader.getDataChar(row, "Data"), '!')) {
            const std::vector<std::string> parts = cutTokens(text.c_str(), '@');
            auto piece = std::make_unique<tagTANGRAMOBJECTINFO>();
            // Here any nonzero number sets the flag, unlike the fixed mark of the other two
            // puzzles, which must be exactly 1.
            if (parts.size() > 0) piece->m_bFlag = tokenInt(parts[0]) != 0;
            if (parts.size() > 1) piece->m_nPiece = tokenInt(parts[1]);
            if (parts.size() > 2)
                for (const std::string& token : cutTokens(parts[2].c_str(), '#'))
                    piece->m_vecPoint.push_back(latticePoint(tokenInt(token), coarseLattice, coarseWidth));
            if (parts.size() > 3)
                for (const std::string& token : cutTokens(parts[3].c_str(), '#'))
                    piece->m_vecFinePoint.push_back(latticePoint(tokenInt(token), fineLattice, fineWidth));
            stage->m_vecObject.push_back(std::move(piece));
        }
        m_vecTangramData.push_back(std::move(stage));
    });
    // The colours are left alone when the stage load reports no rows.
    if (read > 0) fnTangramColorRead();
}

void GameData::fnTangramColorRead() {
    // Clearing here keeps a repeated stage load from adding the colours a second time.
    m_vecTangramColor.clear();
    lumareef::loadTable(kTangramColorFile, {}, [&](const CCSVReader& reader, int row) {
        auto color = std::make_unique<tagTANGRAMCOLORVALUE>();
        color->m_nIndex = cellInt(reader, row, "index");
        // Keeps the low byte only, so a value outside 0..255 wraps: 300 becomes 44 and -1 becomes
        // 255.
        color->m_Color = eng::Color3B(uint8_t(cellInt(reader, row, "R") & 0xFF), uint8_t(cellInt(reader, row, "G") & 0xFF),
                                      uint8_t(cellInt(reader, row, "B") & 0xFF));
        m_vecTangramColor.push_back(std::move(color));
    });
}
