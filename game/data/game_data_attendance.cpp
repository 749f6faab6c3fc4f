// GameData: the attendance gifts of the seven-day calendar (data/Attendance.csv).
#include <memory>
#include <vector>

#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/table_loader.h"

using lumareef::cellInt;

namespace {

// Days are grouped by integer division with this number, so days 0 to 6 form the first week and 7
// to 13 the second.
constexpr int kWeek = 7;

// The reward kinds whose "fishkind" cell names a record; under other kinds that cell is ignored.
enum eATTENDANCE_REWARD : int32_t {
    eATTENDANCE_REWARD_FISH = 2,
    eATTENDANCE_REWARD_DECO = 3,
    eATTENDANCE_REWARD_THEME_FIXING_DECO = 4,
};

}  // namespace

void GameData::fnReadAttendaceData() {
    lumareef::loadTable("data/Attendance.csv", {}, [this](const CCSVReader& reader, int row) {
        auto gift = std::make_unique<tagATTENDANCEDATA>();
        gift->nRewardKind = cellInt(reader, row, "RewardKind");
        gift->nDay = cellInt(reader, row, "day");
        gift->nCoin = cellInt(reader, row, "coin");
        // One column serves three tables: the reward kind decides whether the number is a fish
        // kind, a decoration kind or a theme-fixing index. Zero means no item.
        const int item = cellInt(reader, row, "fishkind");
        if (item != 0) {
            switch (gift->nRewardKind) {
                case eATTENDANCE_REWARD_FISH:
                    gift->pFish = fnFindAquariumFishDataAtKind(eAQUARIUM_FISH_KIND(item));
                    break;
                case eATTENDANCE_REWARD_DECO:
                    gift->pDeco = fnFindAquariumDecoDataAtKind(eAQUARIUM_DECO_KIND(item));
                    break;
                case eATTENDANCE_REWARD_THEME_FIXING_DECO:
                    gift->pThemeFixingDeco = fnFInddThemeFixingDecoAtIndex(item);
                    break;
                default: break;
            }
        }
        // Colour and size are read after a successful lookup, so a gift whose fish is unknown
        // keeps its defaults. Decorations take their colour from the same "fishcolor" column.
        if (gift->pFish != nullptr) {
            gift->nColor = cellInt(reader, row, "fishcolor");
            gift->nSize = cellInt(reader, row, "fishsize");
        } else if (gift->pDeco != nullptr) {
            gift->nColor = cellInt(reader, row, "fishcolor");
        }
        m_vecAttendanceData.push_back(std::move(gift));
    });
}

// Counter 9 falls in week 1 and returns the gifts of days 7 to 13. The fallback takes the last
// seven rows by file position, and with fewer than seven rows the result stays empty.
std::vector<tagATTENDANCEDATA*> GameData::fnGetAttendaceData(int counter) {
    if (m_vecAttendanceData.empty()) fnReadAttendaceData();
    std::vector<tagATTENDANCEDATA*> week;
    for (const auto& gift : m_vecAttendanceData)
        if (gift->nDay / kWeek == counter / kWeek) week.push_back(gift.get());
    // Past the last week the calendar keeps showing its last seven days.
    if (week.empty() && m_vecAttendanceData.size() >= size_t(kWeek))
        for (size_t i = m_vecAttendanceData.size() - kWeek; i < m_vecAttendanceData.size(); ++i)
            week.push_back(m_vecAttendanceData[i].get());
    return week;
}

// Fish are compared by kind, not by pointer. The day is returned plus one, so a gift on day 0
// gives 1 and 0 remains free for "not a gift".
int GameData::fnGetAttendaceFishData(tagAQUARIUMFISHDATA* fish, eAQUARIUM_COLOR_KIND colour,
                                     eAQUARIUM_FISH_SIZE_KIND size) {
    if (fish == nullptr) return 0;
    if (m_vecAttendanceData.empty()) fnReadAttendaceData();
    for (const auto& gift : m_vecAttendanceData)
        if (gift->pFish != nullptr && gift->pFish->eKind == fish->eKind && gift->nColor == colour &&
            gift->nSize == size)
            return gift->nDay + 1;
    return 0;
}
