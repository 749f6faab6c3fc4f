// GameData: the stage files of NumberLink, OneLine, Pipe and FillOneLine.
#include <algorithm>
#include <memory>

#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/stage_cells.h"
#include "data/stage_table_read.h"
#include "data/table_loader.h"
#include "engine/log.h"

using lumareef::cellInt;
using lumareef::cellText;
using lumareef::cutCellPoints;
using lumareef::cutTokens;
using lumareef::kStageFileOptions;
using lumareef::tokenInt;

namespace {

constexpr char kNumberLinkFile[] = "data/NumberLink.csv";
constexpr char kOneLineFile[] = "data/OneLine.csv";
constexpr char kPipeFile[] = "data/pipedata.csv";
constexpr char kFillFile[] = "data/fillonline.csv";
// The OneLine screen's dot grid is 33 columns wide.
constexpr int kOneLineWidth = 33;

}  // namespace

// Appends one record per usable row. It clears nothing first, unlike the other three readers here,
// so a second call on a filled list would add the stages again; fnGetCurrentBagicData calls it
// only while the list is empty.
void GameData::fnNumberLinkStageDataRead() {
    lumareef::loadTable(kNumberLinkFile, {.enciphered = true, .logWhenEmpty = true},
                        [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagNUMBERLINK_STAGE_DATA>();
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_nWidth = cellInt(reader, row, "size_w");
        stage->m_nHeight = cellInt(reader, row, "size_h");
        // The width turns cell numbers into points, so it is checked before any cell is cut. A row
        // that fails is dropped whole, and its stage never reaches the list.
        if (!lumareef::usableStageWidth(kNumberLinkFile, "stage", stage->m_nStage, stage->m_nWidth)) return;
        const std::vector<std::string> groups = cutTokens(reader.getDataChar(row, "dot"), '^');
        for (size_t k = 0; k < groups.size(); ++k) {
            auto dot = std::make_unique<tagDOTINFO>();
            // Numbers count from 1 but the palette from 0: the third group has k = 2, so it gets
            // number 3 and colour {72, 165, 238}.
            dot->m_nColorNumber = int32_t(k) + 1;
            dot->m_Color = fnGetNumberLinkColorForIndex(int(k));
            dot->m_vecMapPos = cutCellPoints(groups[k], '#', stage->m_nWidth);
            // front() and back() are undefined on an empty vector, so a group without cells keeps
            // its initial ends. A group of one cell starts and ends on that cell.
            if (!dot->m_vecMapPos.empty()) {
                dot->m_StartPos = dot->m_vecMapPos.front();
                dot->m_EndPos = dot->m_vecMapPos.back();
            }
            stage->m_vecDotInfo.push_back(std::move(dot));
        }
        m_vecNumberLinkData.push_back(std::move(stage));
    });
}

// The file is read on first use. If it yields no stage the list stays empty, and the next call
// reads it again. The list keeps ownership of the returned record.
tagNUMBERLINK_STAGE_DATA* GameData::fnGetCurrentBagicData(int stage) {
    if (m_vecNumberLinkData.empty()) fnNumberLinkStageDataRead();
    eng::log("### number link data count = %d and find index = %d ###", int(m_vecNumberLinkData.size()), stage);
    return lumareef::firstRecordWith(m_vecNumberLinkData, &tagNUMBERLINK_STAGE_DATA::m_nStage, stage);
}

eng::Color3B GameData::fnGetNumberLinkColorForIndex(int index) const {
    static constexpr eng::Color3B kColors[12] = {
        {255, 219, 38}, {241, 10, 10}, {72, 165, 238}, {130, 195, 45}, {243, 122, 34}, {249, 112, 251},
        {79, 77, 202},  {40, 190, 188}, {121, 67, 163}, {221, 42, 165}, {0, 178, 87}, {44, 89, 208},
    };
    // Index 11 is the last with a colour of its own; a thirteenth group (index 12) is white, like
    // any negative index.
    if (index < 0 || index >= 12) return eng::Color3B::white();
    return kColors[index];
}

void GameData::fnOneLineMapDataRead() {
    fnOneLineDataDestroy();
    lumareef::loadTable(kOneLineFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagONELINEMAPINFO>();
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_strStageName = cellText(reader, row, "stageneme");
        stage->m_vecBulb = cutCellPoints(reader.getDataChar(row, "bulb"), '^', kOneLineWidth);
        for (const std::string& text : cutTokens(reader.getDataChar(row, "line"), '^')) {
            const std::vector<std::string> parts = cutTokens(text.c_str(), '#');
            auto line = std::make_unique<tagONELINELINEINFO>();
            // Each part is read only if present. "5#38#1" sets both points and direction 1, while
            // "5#38" leaves the direction at its initial value. The line is added either way.
            if (parts.size() > 0) line->m_FirstPos = lumareef::cellIndexToPoint(tokenInt(parts[0]), kOneLineWidth);
            if (parts.size() > 1) line->m_SecondPos = lumareef::cellIndexToPoint(tokenInt(parts[1]), kOneLineWidth);
            if (parts.size() > 2) line->m_nDirection = tokenInt(parts[2]);
            stage->m_vecLine.push_back(std::move(line));
        }
        m_vecOneLineData.push_back(std::move(stage));
    });
}

tagONELINEMAPINFO* GameData::fnGetOneLineMapInfoAtStageNum(int stage) {
    return lumareef::recordReadOnFirstUse(*this, m_vecOneLineData, &GameData::fnOneLineMapDataRead,
                                          &tagONELINEMAPINFO::m_nStage, stage);
}

void GameData::fnPipeReadData() {
    fnPipeDataDestroy();
    lumareef::loadTable(kPipeFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagPIPESTAGEINFO>();
        // The size is only stored here: tiles carry their own column and row, so no cell number is
        // divided by the width and no width check is made.
        stage->m_Size = eng::Size(float(reader.getDataVal(row, "w")), float(reader.getDataVal(row, "h")));
        stage->m_nStage = cellInt(reader, row, "stage");
        for (const std::string& text : cutTokens(reader.getDataChar(row, "data"), '!')) {
            auto tile = std::make_unique<tagPIPETILEINFO>();
            // For example, "2#3^1#4^0#2^1#0^5#6" gives position (2, 3), kinds 1 and 4, solution
            // rotations 0 and 2, start rotations 1 and 0, and colours 5 and 6.
            const std::vector<std::string> parts = cutTokens(text.c_str(), '^');
            // Parts after the fifth carry nothing.
            for (size_t part = 0; part < std::min<size_t>(parts.size(), 5); ++part) {
                const std::vector<std::string> values = cutTokens(parts[part].c_str(), '#');
                if (part == 0) {
                    if (values.size() >= 2) tile->m_MapPos = eng::Vec2(float(tokenInt(values[0])), float(tokenInt(values[1])));
                    continue;
                }
                // This order must match the order of parts 1 to 4 in the file. Part 0 is the
                // position, hence part - 1 below, and the limit of five parts keeps that index at
                // 3 or less.
                int32_t* layers[] = {tile->m_nKind, tile->m_nSolutionRotate, tile->m_nStartRotate, tile->m_nColor};
                // Values after the second are ignored, and a missing one leaves its layer entry as
                // it was.
                for (size_t layer = 0; layer < std::min<size_t>(values.size(), 2); ++layer)
                    layers[part - 1][layer] = tokenInt(values[layer]);
            }
            stage->m_vecTile.push_back(std::move(tile));
        }
        m_vecPipeData.push_back(std::move(stage));
    });
}

void GameData::fnFillReadData() {
    fnFillDestroyData();
    lumareef::loadTable(kFillFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagFILLBASICDATA>();
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_Size = eng::Size(float(reader.getDataVal(row, "w")), float(reader.getDataVal(row, "h")));
        const int width = lumareef::truncatedInt(stage->m_Size.width);
        if (!lumareef::usableStageWidth(kFillFile, "stage", stage->m_nStage, width)) return;
        stage->m_vecMapPos = cutCellPoints(reader.getDataChar(row, "data"), '#', width);
        // Width and height grow separately, so the result may fit no single stage: 5 x 8 and 7 x 6
        // give 7 x 8. Rows dropped by the width check do not count.
        m_FillMaxSize.width = std::max(m_FillMaxSize.width, stage->m_Size.width);
        m_FillMaxSize.height = std::max(m_FillMaxSize.height, stage->m_Size.height);
        m_vecFillData.push_back(std::move(stage));
    });
}

// The read behind this lookup also updates m_FillMaxSize, so that size covers the file's stages
// only once the read has run.
tagFILLBASICDATA* GameData::fnFillMapData(int stage) {
    return lumareef::recordReadOnFirstUse(*this, m_vecFillData, &GameData::fnFillReadData,
                                          &tagFILLBASICDATA::m_nStage, stage);
}
