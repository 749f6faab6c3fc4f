// GameData: the fish and decoration placement texts, built from and parsed into the records, and the restore
// of the current theme's creatures.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/aquarium_ownership.h"
#include "data/cell_tokens.h"
#include "data/game_data.h"
#include "data/game_data_links.h"
#include "data/game_user_data.h"
#include "data/placed_creatures.h"
#include "engine/log.h"

namespace {

// The texts also come back from the cloud save, so nothing in them is trusted: numbers are held to the
// int range, positions to finite values, stocks to 0 up to the room their cell has left, and only the six
// themes are kept.
int decimal(const std::string& token) {
    // Text without leading digits reads as 0 and "12abc" as 12. The value is held in a long long
    // so that "99999999999" can be cut to 2147483647 instead of wrapping in the cast.
    const long long value = std::strtoll(token.c_str(), nullptr, 10);
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return int(value);
}

float coordinate(const std::string& token) {
    // strtod accepts words such as "nan" and "inf", so a successful parse alone does not make a
    // usable position.
    const float value = float(std::strtod(token.c_str(), nullptr));
    return std::isfinite(value) ? value : 0.f;
}

// A stored stock held to 0..stockRoom(placed), so that the copies of a cell never reach the int limit.
// `cell` names the cell in the log line.
template <typename CellName>
int32_t stock(const std::string& token, size_t placed, CellName cell) {
    const int read = decimal(token);
    // A stored "-4" becomes 0, and a value above the room becomes the room. Only a changed value
    // is logged.
    const int32_t kept = std::clamp(read, 0, lumareef::stockRoom(placed));
    if (kept != read)
        eng::log("### %s: stored stock %s outside 0..%d, read as %d ###", cell().c_str(), token.c_str(),
                 int(lumareef::stockRoom(placed)), int(kept));
    return kept;
}

// A range test, so the theme enumerators must stay contiguous from the first to the sixth.
bool isTheme(int theme) { return theme >= eAQUARIUM_THEME_01 && theme <= eAQUARIUM_THEME_06; }

// A position written as a whole number toward zero; one that no int can hold is written 0.
long long wholeCoordinate(float value) {
    // The limit is 2 to the power 31, which a float holds exactly, while the largest int would be
    // rounded. Testing before the cast matters because casting an out-of-range float is undefined.
    if (!std::isfinite(value) || std::fabs(value) >= 2147483648.f) return 0;
    return static_cast<long long>(value);
}

}  // namespace

// --- records ---

std::string tagAQUARIUMFISHDATA::fnSaveInfo() const {
    // Sizes are split by '%', colours by '$' and themes by '&'. A size group such as
    // "1@1#2#1&3$2#0#$3#0#" says that colour 1 has a stock of 2 and placements in themes 1 and 3,
    // while colours 2 and 3 have nothing.
    std::string text;
    for (int size = 1; size <= 3; ++size) {
        if (size > 1) text += '%';
        text += std::to_string(size) + '@';
        for (int colour = 1; colour <= 3; ++colour) {
            // Cells lie size by size with three colours each, so size 2 and colour 3 give index 5.
            const tagAQUARIUMFISHCELL& cell = arrCell[size_t((size - 1) * 3 + (colour - 1))];
            if (colour > 1) text += '$';
            text += std::to_string(colour) + '#' + std::to_string(cell.nCount) + '#';
            for (size_t i = 0; i < cell.vecAquariumIn.size(); ++i) {
                if (i > 0) text += '&';
                text += std::to_string(int(cell.vecAquariumIn[i]));
            }
        }
    }
    return text;
}

// Reads what fnSaveInfo writes. Placements are appended while the stock is overwritten, so the
// cells should hold no placements beforehand. Malformed groups and entries are skipped and the
// rest is still read.
void tagAQUARIUMFISHDATA::fnLoadInfo(char* text) {
    if (text == nullptr) return;
    lumareef::noteOwnershipChange();
    for (const std::string& group : lumareef::cutTokens(text, '%')) {
        const std::vector<std::string> sizeAndEntries = lumareef::cutTokens(group.c_str(), '@');
        if (sizeAndEntries.size() < 2) continue;
        const int size = decimal(sizeAndEntries[0]);
        for (const std::string& entry : lumareef::cutTokens(sizeAndEntries[1].c_str(), '$')) {
            const std::vector<std::string> fields = lumareef::cutTokens(entry.c_str(), '#');
            // The cell is looked up by colour and size, so unlike the decoration pieces these
            // entries may come in any order.
            tagAQUARIUMFISHCELL* cell = fields.empty() ? nullptr : lumareef::fishCell(*this, decimal(fields[0]), size);
            if (cell == nullptr) continue;
            // The themes are read before the stock, although they follow it in the text, because
            // the number of placements bounds the stock. An unknown theme is dropped and takes up
            // no room.
            if (fields.size() >= 3)
                for (const std::string& theme : lumareef::cutTokens(fields[2].c_str(), '&'))
                    if (isTheme(decimal(theme))) cell->vecAquariumIn.push_back(eAQUARIUM_THEME(decimal(theme)));
            if (fields.size() >= 2)
                cell->nCount = stock(fields[1], cell->vecAquariumIn.size(), [&] {
                    return "fish " + std::to_string(int(eKind)) + " colour " + std::to_string(int(cell->eColor)) +
                           " size " + std::to_string(int(cell->eSize));
                });
        }
    }
}

// Writes one piece per cell in array order, as colour, stock and copies. "1@2@120#-35#3" is colour
// 1 with a stock of 2 and one copy at 120, -35 in theme 3. The order matters because fnLoadInfo
// matches pieces to cells by position. Fractions of a position are lost.
std::string tagAQUARIUMDECODATA::fnSaveData() const {
    std::string text;
    for (size_t i = 0; i < arrCell.size(); ++i) {
        const tagAQUARIUMDECOCELL& cell = arrCell[i];
        if (i > 0) text += '%';
        text += std::to_string(int(cell.eColor)) + '@' + std::to_string(cell.nCount) + '@';
        for (size_t c = 0; c < cell.vecObject.size(); ++c) {
            const tagAQUARIUMDECOOBJECTINFO& copy = *cell.vecObject[c];
            if (c > 0) text += '$';
            text += std::to_string(wholeCoordinate(copy.Position.x)) + '#' +
                    std::to_string(wholeCoordinate(copy.Position.y)) + '#' + std::to_string(int(copy.eTheme));
        }
    }
    return text;
}

// Reads what fnSaveData writes. Copies are appended to those already in the cell, so the cells
// should be empty of copies beforehand. A piece whose colour does not match leaves its cell
// untouched.
void tagAQUARIUMDECODATA::fnLoadInfo(char* text) {
    if (text == nullptr) return;
    lumareef::noteOwnershipChange();
    const std::vector<std::string> pieces = lumareef::cutTokens(text, '%');
    // Piece i belongs to the cell of colour i, and only when it names that colour.
    for (size_t i = 0; i < pieces.size() && i < arrCell.size(); ++i) {
        tagAQUARIUMDECOCELL& cell = arrCell[i];
        const std::vector<std::string> parts = lumareef::cutTokens(pieces[i].c_str(), '@');
        if (parts.empty() || decimal(parts[0]) != int(cell.eColor)) continue;
        if (parts.size() >= 3) {
            for (const std::string& copyText : lumareef::cutTokens(parts[2].c_str(), '$')) {
                const std::vector<std::string> fields = lumareef::cutTokens(copyText.c_str(), '#');
                auto copy = std::make_unique<tagAQUARIUMDECOOBJECTINFO>();
                if (fields.size() >= 1) copy->Position.x = coordinate(fields[0]);
                if (fields.size() >= 2) copy->Position.y = coordinate(fields[1]);
                if (fields.size() >= 3) copy->eTheme = eAQUARIUM_THEME(decimal(fields[2]));
                // The check comes after the cast to the enum, so a copy with an unknown theme is
                // discarded here together with its position.
                if (isTheme(copy->eTheme)) cell.vecObject.push_back(std::move(copy));
            }
        }
        // The stock is read after the copies, whose number bounds it.
        cell.nCount = 0;
        // A piece without a stock field leaves the stock at 0.
        if (parts.size() >= 2)
            cell.nCount = stock(parts[1], cell.vecObject.size(), [&] {
                return "deco " + std::to_string(int(eKind)) + " colour " + std::to_string(int(cell.eColor));
            });
    }
}

// --- texts ---

std::string GameData::fnCreateFIshSaveData() {
    // Records are joined by '^' and the kind is set off by '!'. Each level has its own separator
    // and the values are whole numbers, so no escaping is needed. A new separator must differ from
    // all those used in fnSaveInfo.
    std::string text;
    for (size_t i = 0; i < m_vecAquariumFishData.size(); ++i) {
        const tagAQUARIUMFISHDATA& fish = *m_vecAquariumFishData[i];
        if (i > 0) text += '^';
        text += std::to_string(int(fish.eKind)) + '!' + fish.fnSaveInfo();
    }
    return text;
}

// The same outer form as the fish text, with fnSaveData supplying the part after '!'.
std::string GameData::fnCreateDecoSaveData() {
    std::string text;
    for (size_t i = 0; i < m_vecAquariumDecoData.size(); ++i) {
        const tagAQUARIUMDECODATA& deco = *m_vecAquariumDecoData[i];
        if (i > 0) text += '^';
        text += std::to_string(int(deco.eKind)) + '!' + deco.fnSaveData();
    }
    return text;
}

// The table is read first because the text only fills records that already exist; a kind the table
// lacks is ignored. A null text returns before the table is touched.
void GameData::fnLoadFishSaveData(char* text) {
    if (text == nullptr) return;
    if (m_vecAquariumFishData.empty()) fnAquariumFishDataRead();
    for (const std::string& record : lumareef::cutTokens(text, '^')) {
        // The parts are not const because fnLoadInfo takes a writable char pointer, which points
        // into parts[1] during the call.
        std::vector<std::string> parts = lumareef::cutTokens(record.c_str(), '!');
        if (parts.size() < 2) continue;
        const int kind = decimal(parts[0]);
        for (const auto& fish : m_vecAquariumFishData) {
            if (int(fish->eKind) != kind) continue;
            fish->fnLoadInfo(parts[1].data());
            break;
        }
    }
}

// Works like fnLoadFishSaveData: the decoration table must be there first, and the first record
// with the kind receives the text.
void GameData::fnLoadDecoSaveData(char* text) {
    if (text == nullptr) return;
    if (m_vecAquariumDecoData.empty()) fnAquariumDecoDataRead();
    for (const std::string& record : lumareef::cutTokens(text, '^')) {
        std::vector<std::string> parts = lumareef::cutTokens(record.c_str(), '!');
        if (parts.size() < 2) continue;
        const int kind = decimal(parts[0]);
        for (const auto& deco : m_vecAquariumDecoData) {
            if (int(deco->eKind) != kind) continue;
            deco->fnLoadInfo(parts[1].data());
            break;
        }
    }
}

// --- restore ---

namespace lumareef {

// One entry is made per placement, so a cell holding themes 1, 1 and 3 gives two fish for theme 1.
// The entries point at the records in the list, which must outlive them.
std::vector<PlacedFish> placedFish(const OwnedList<tagAQUARIUMFISHDATA>& fishes, eAQUARIUM_THEME theme) {
    std::vector<PlacedFish> placed;
    for (const auto& fish : fishes)
        for (const tagAQUARIUMFISHCELL& cell : fish->arrCell)
            for (eAQUARIUM_THEME where : cell.vecAquariumIn)
                if (where == theme) placed.push_back({fish.get(), cell.eColor, cell.eSize});
    return placed;
}

// Here the theme and the position belong to the single copy, so copies of one cell can be spread
// over several themes.
std::vector<PlacedDeco> placedDecos(const OwnedList<tagAQUARIUMDECODATA>& decos, eAQUARIUM_THEME theme) {
    std::vector<PlacedDeco> placed;
    for (const auto& deco : decos)
        for (const tagAQUARIUMDECOCELL& cell : deco->arrCell)
            for (const auto& copy : cell.vecObject)
                if (copy->eTheme == theme) placed.push_back({deco.get(), cell.eColor, copy->Position});
    return placed;
}

}  // namespace lumareef

// The walk is taken first, so that the aquarium may change the placements while it adds the creatures.
void GameData::fnAquariumInFish() {
    // Nothing is loaded here, so the placements must already be in the records; with an empty list
    // no fish is restored.
    if (!lumareef::hubExists()) return;
    const eAQUARIUM_THEME theme = GameUserData::getShareGameUserData()->getAquariumTheme();
    for (const lumareef::PlacedFish& fish : lumareef::placedFish(m_vecAquariumFishData, theme))
        lumareef::restorePlacedFish(fish);
}

// The decoration counterpart of fnAquariumInFish, with the same need for a hub and for placements
// loaded beforehand.
void GameData::fnAquariumDeco() {
    if (!lumareef::hubExists()) return;
    const eAQUARIUM_THEME theme = GameUserData::getShareGameUserData()->getAquariumTheme();
    for (const lumareef::PlacedDeco& deco : lumareef::placedDecos(m_vecAquariumDecoData, theme))
        lumareef::restorePlacedDeco(deco);
}
