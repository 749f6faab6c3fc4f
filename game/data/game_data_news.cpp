// GameData: the roulette sectors (data/roulette.csv) and the news rows (data/news.csv).
#include <algorithm>
#include <memory>
#include <utility>

#include "base/game_math.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/local_day_time.h"
#include "data/table_loader.h"
#include "engine/clock.h"

using lumareef::cellInt;
using lumareef::cellText;

namespace {

constexpr int32_t kFirstRouletteSector = 3;  // what every draw gives until the first-roulette notice was shown
// Rows of this type are held back until enough games are cleared.
constexpr int32_t kNewsTypeDailyMission = 6;
constexpr int kDailyMissionNewsClears = 20;

}  // namespace

void GameData::fnReadRouletteData() {
    if (!m_vecRouletteData.empty()) return;
    m_nRouletteMaxPercent = 0;
    lumareef::loadTable("data/roulette.csv", {}, [this](const CCSVReader& reader, int row) {
        auto sector = std::make_unique<tagROULETTE_DATA>();
        sector->where = eROULETTE_WHERE_OPEN(cellInt(reader, row, "where"));
        sector->rewardtype = cellInt(reader, row, "rewardtype");
        sector->index = cellInt(reader, row, "index");
        sector->rewardvalue = cellInt(reader, row, "rewardvalue");
        sector->percent = cellInt(reader, row, "percent");
        sector->reward_img = cellText(reader, row, "reward_img");
        // The highest percent over the rows of both roulettes becomes the upper end of the draw.
        m_nRouletteMaxPercent = std::max(m_nRouletteMaxPercent, sector->percent);
        m_vecRouletteData.push_back(std::move(sector));
    });
}

// The result points into m_vecRouletteData, which keeps ownership. It is null when no sector has
// both this place and this index.
tagROULETTE_DATA* GameData::fnGetRouletteRewardImgFileName(int index, eROULETTE_WHERE_OPEN where) {
    if (m_vecRouletteData.empty()) fnReadRouletteData();
    for (const auto& sector : m_vecRouletteData)
        if (sector->where == where && sector->index == index) return sector.get();
    return nullptr;
}

tagROULETTE_DATA* GameData::fnRouletteRandonRewardInfo(eROULETTE_WHERE_OPEN where) {
    if (m_vecRouletteData.empty()) fnReadRouletteData();
    // One range for both roulettes: a draw above this roulette's last percent wins nothing.
    const int r = GameMath::getShareGameMath()->fnRandom(1, std::max(1, m_nRouletteMaxPercent));

    if (!GameUserData::getShareGameUserData()->getFirstRoulettePopupShow()) {
        for (const auto& sector : m_vecRouletteData)
            if (sector->where == where && sector->index == kFirstRouletteSector) return sector.get();
        return nullptr;
    }

    // Each percent is the running upper bound of its sector, not its own share. With 10, 30 and
    // 100, a draw of 10 wins the first sector, 11 to 30 the second and 31 to 100 the third. Rows
    // of one roulette must therefore rise in percent; a row not above the one before it can never
    // win.
    int lower = 0;
    for (const auto& sector : m_vecRouletteData) {
        if (sector->where != where) continue;
        if (lower < r && r <= sector->percent) return sector.get();
        lower = sector->percent;
    }
    return nullptr;
}

// Rows are appended without clearing, so the callers read only while the list is empty. When no
// news is running the list stays empty and each call reads again, which leaves the version right
// because it is a maximum.
void GameData::fnNewsDataRead() {
    const int64_t now = eng::Clock::instance().now();
    lumareef::loadTable("data/news.csv", {}, [this, now](const CCSVReader& reader, int row) {
        // Every row counts for the version, running or not, so the news dot follows table updates.
        m_nNewsVersion = std::max(m_nNewsVersion, cellInt(reader, row, "version"));
        auto news = std::make_unique<tagNEWSDATA>();
        news->type = cellInt(reader, row, "type");
        news->titleindex = cellInt(reader, row, "titleindex");
        news->start = lumareef::localDayStart(cellInt(reader, row, "start_year"), cellInt(reader, row, "start_mon"),
                                              cellInt(reader, row, "start_day"));
        news->end = lumareef::localDayEnd(cellInt(reader, row, "end_year"), cellInt(reader, row, "end_mon"),
                                          cellInt(reader, row, "end_day"));
        news->icon = cellText(reader, row, "icon");
        news->plist = cellInt(reader, row, "plist") == 1;
        // The start instant counts as running and the end instant does not. This is judged only at
        // loading.
        if (news->start <= now && now < news->end) m_vecNewsData.push_back(std::move(news));
    });
}

// The clear count is checked at each call, not at loading, so the daily mission news appears as
// soon as the count goes from 19 to 20. The pointers are borrowed from m_vecNewsData.
std::vector<tagNEWSDATA*> GameData::fnGetNewsData() {
    if (m_vecNewsData.empty()) fnNewsDataRead();
    const bool dailyMissionsOpen =
        GameUserData::getShareGameUserData()->fnGetGameClearAllCount() >= kDailyMissionNewsClears;
    std::vector<tagNEWSDATA*> shown;
    for (const auto& news : m_vecNewsData)
        if (news->type != kNewsTypeDailyMission || dailyMissionsOpen) shown.push_back(news.get());
    return shown;
}

// This must apply the same filter as fnGetNewsData, or the answer would disagree with the list. It
// stops at the first match and builds no vector.
bool GameData::fnAnyNewsShown() {
    if (m_vecNewsData.empty()) fnNewsDataRead();
    const bool dailyMissionsOpen =
        GameUserData::getShareGameUserData()->fnGetGameClearAllCount() >= kDailyMissionNewsClears;
    return std::any_of(m_vecNewsData.begin(), m_vecNewsData.end(), [dailyMissionsOpen](const auto& news) {
        return news->type != kNewsTypeDailyMission || dailyMissionsOpen;
    });
}

// The version is known only once the table has been read, hence the load first.
int GameData::fnGetNewsVersion() {
    if (m_vecNewsData.empty()) fnNewsDataRead();
    return m_nNewsVersion;
}
