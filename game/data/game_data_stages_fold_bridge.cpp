// GameData: the stage files of UnCross and RollerSplat (kept as raw lines), Folding and Bridge.
#include <climits>
#include <cstring>
#include <memory>

#include "base/game_math.h"
#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/stage_cells.h"
#include "data/stage_table_read.h"
#include "data/table_loader.h"
#include "data/xml_encrypt_helper.h"
#include "engine/file_utils.h"
#include "engine/log.h"

using lumareef::cellInt;
using lumareef::cutCellPoints;
using lumareef::cutTokens;
using lumareef::kStageFileOptions;
using lumareef::tokenInt;

namespace {

constexpr char kUnCrossFile[] = "data/uncross.csv";
constexpr char kRollerSplatFile[] = "data/rollersplat.csv";
constexpr char kFoldingFile[] = "data/Folding.csv";
constexpr char kBridgeFile[] = "data/BridgeMapData.csv";
// The colours dealt to one Folding row: a random order of 1..13, of which positions 1..12 are used.
constexpr int kFoldingColors = 13;

// The deciphered text of a stage file that the screens parse themselves, up to its first zero byte;
// false when the file is missing or not whole cipher blocks.
bool readStageText(const char* fileName, std::string& text) {
    eng::log("zudiRude name = %s", fileName);
    eng::FileUtils& files = eng::FileUtils::instance();
    const std::string fullPath = files.fullPathForFilename(fileName);
    if (fullPath.empty()) return false;
    std::vector<uint8_t> data = files.getDataFromFile(fullPath);
    if (data.size() > size_t(INT_MAX) - 1 || !lumareef::wholeCipherBlocks(fileName, data.size())) return false;
    const int size = int(data.size());
    auto* buffer = new unsigned char[size_t(size) + 1];
    if (size > 0) std::memcpy(buffer, data.data(), size_t(size));
    buffer[size] = 0;
    CHMXMLEncryptHelper::_instance.decodeBuffer(buffer, size);
    buffer[size] = 0;
    text.assign(reinterpret_cast<const char*>(buffer));
    delete[] buffer;
    return true;
}

bool samePoint(eng::Vec2 a, eng::Vec2 b) { return a.x == b.x && a.y == b.y; }

// Removes the first entry equal to p; whether there was one.
bool takePoint(std::vector<eng::Vec2>& points, eng::Vec2 p) {
    for (auto it = points.begin(); it != points.end(); ++it)
        if (samePoint(*it, p)) {
            points.erase(it);
            return true;
        }
    return false;
}

// Blocks without solved cells: a several-cell block keeps none; a one-cell block grows into its free
// neighbours (left, right, row - 1, row + 1), earlier blocks first.
void completeSolvedCells(tagFOLDINGMAPDATA& stage) {
    std::vector<eng::Vec2> free = stage.m_vecMapPos;
    for (const auto& block : stage.m_vecObject) {
        if (!block->m_vecSolutionPos.empty()) {
            for (const eng::Vec2& p : block->m_vecSolutionPos) takePoint(free, p);
        } else if (block->m_vecStartPos.size() >= 2) {
            for (const eng::Vec2& p : block->m_vecStartPos) takePoint(free, p);
        }
    }
    for (const auto& block : stage.m_vecObject) {
        if (block->m_vecStartPos.size() != 1 || !block->m_vecSolutionPos.empty()) continue;
        const eng::Vec2 cell = block->m_vecStartPos.front();
        block->m_vecSolutionPos.push_back(cell);
        const eng::Vec2 neighbours[4] = {
            {cell.x - 1.f, cell.y}, {cell.x + 1.f, cell.y}, {cell.x, cell.y - 1.f}, {cell.x, cell.y + 1.f}};
        for (const eng::Vec2& n : neighbours)
            if (takePoint(free, n)) block->m_vecSolutionPos.push_back(n);
    }
}

}  // namespace

void GameData::fnUncross_File_Load_Data() {
    std::string text;
    if (!readStageText(kUnCrossFile, text)) return;
    // The header line goes; each later line keeps its line end; text after the last LF is dropped.
    size_t start = text.find('\n');
    if (start == std::string::npos) return;
    ++start;
    for (size_t end = text.find('\n', start); end != std::string::npos; end = text.find('\n', start)) {
        m_vecUnCrossLines.push_back(text.substr(start, end + 1 - start));
        start = end + 1;
    }
}

void GameData::File_Load_Data_RollerSplat() {
    std::string text;
    if (!readStageText(kRollerSplatFile, text)) return;
    // The header line goes; lines are cut at CR-LF without it; text after the last CR-LF is dropped.
    size_t start = text.find("\r\n");
    if (start == std::string::npos) return;
    start += 2;
    for (size_t end = text.find("\r\n", start); end != std::string::npos; end = text.find("\r\n", start)) {
        m_vecRollerSplatLines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

void GameData::fnFodingMapDataRead() {
    const size_t first = m_vecFoldingData.size();
    lumareef::loadTable(kFoldingFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagFOLDINGMAPDATA>();
        stage->m_nStage = cellInt(reader, row, "stage");
        const int width = cellInt(reader, row, "size_w");
        stage->m_Size = eng::Size(float(width), float(cellInt(reader, row, "size_h")));
        // Every row deals its colours, even one that is skipped, so the draws stay in step with the file.
        const std::vector<int> colors = GameMath::getShareGameMath()->fnRandomNumber(1, kFoldingColors);
        if (!lumareef::usableStageWidth(kFoldingFile, "stage", stage->m_nStage, width)) return;
        stage->m_vecMapPos = cutCellPoints(reader.getDataChar(row, "usetile"), '#', width);
        const std::vector<std::string> blocks = cutTokens(reader.getDataChar(row, "firsttile"), '!');
        if (blocks.size() >= size_t(kFoldingColors))
            eng::log("### %s stage %d: %d blocks, colours after the 12th repeat ###", kFoldingFile, stage->m_nStage,
                     int(blocks.size()));
        for (size_t j = 1; j <= blocks.size(); ++j) {
            const std::vector<std::string> parts = cutTokens(blocks[j - 1].c_str(), '$');
            if (parts.size() < 2) continue;
            auto block = std::make_unique<tagFOLDINGOBJECTDATA>();
            // Position 13 takes the number no earlier block has; later ones wrap round the drawn order.
            block->m_nColor = colors[j % size_t(kFoldingColors)];
            block->m_vecStartPos = cutCellPoints(parts[0], '#', width);
            for (int fold : lumareef::cutTokenInts(parts[1].c_str(), '#'))
                block->m_vecDirect.push_back(eFOLDING_DIRECT(fold));
            if (parts.size() > 2) block->m_vecSolutionPos = cutCellPoints(parts[2], '#', width);
            stage->m_vecObject.push_back(std::move(block));
        }
        m_vecFoldingData.push_back(std::move(stage));
    });
    for (size_t i = first; i < m_vecFoldingData.size(); ++i) completeSolvedCells(*m_vecFoldingData[i]);
}

tagFOLDINGMAPDATA* GameData::fnGetFoldingMapData(int stage) {
    return lumareef::recordReadOnFirstUse(*this, m_vecFoldingData, &GameData::fnFodingMapDataRead,
                                          &tagFOLDINGMAPDATA::m_nStage, stage);
}

void GameData::fnBridgeMapDataRead() {
    lumareef::loadTable(kBridgeFile, kStageFileOptions, [&](const CCSVReader& reader, int row) {
        auto stage = std::make_unique<tagBRIDGEINFO>();
        stage->m_nStage = cellInt(reader, row, "stage");
        stage->m_nSize = cellInt(reader, row, "size");
        if (!lumareef::usableStageWidth(kBridgeFile, "stage", stage->m_nStage, stage->m_nSize)) return;
        stage->m_vecBridge = cutCellPoints(reader.getDataChar(row, "bridge"), '!', stage->m_nSize);
        const std::vector<std::string> lines = cutTokens(reader.getDataChar(row, "line"), '#');
        for (size_t j = 0; j < lines.size(); ++j) {
            auto line = std::make_unique<tagBRIDGELINEINFO>();
            line->m_nLine = int32_t(j) + 1;
            line->m_vecMapPos = cutCellPoints(lines[j], '!', stage->m_nSize);
            stage->m_vecLine.push_back(std::move(line));
        }
        m_vecBridgeData.push_back(std::move(stage));
    });
}

tagBRIDGEINFO* GameData::fnGetBridgeMapData(int stage) {
    return lumareef::recordReadOnFirstUse(*this, m_vecBridgeData, &GameData::fnBridgeMapDataRead,
                                          &tagBRIDGEINFO::m_nStage, stage);
}

eng::Color3B GameData::fnGetBridgeColorForIndex(int index) const {
    static constexpr eng::Color3B kColors[12] = {
        {255, 219, 38}, {241, 10, 10}, {55, 150, 255}, {130, 195, 45}, {243, 122, 34}, {249, 112, 251},
        {79, 77, 202},  {40, 190, 150}, {121, 67, 163}, {221, 42, 165}, {0, 178, 87}, {44, 89, 208},
    };
    return lumareef::wrappedPaletteColour(kColors, index);
}
