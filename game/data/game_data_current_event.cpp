// GameData: the event running now, and the creature of the week chosen at start-up.
#include <memory>
#include <utility>

#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/table_loader.h"
#include "engine/clock.h"

using lumareef::cellInt;

namespace {

// The "Creature_Type" value that makes "CreatureNumber" a fish kind; with another type both fish
// queries below report no match.
constexpr int32_t kCreatureEventFish = 1;

// The local date of this week's Monday (weeks run Monday to Sunday), taken at 00:00:00.
eng::LocalTime weekMonday(int64_t now) {
    const eng::LocalTime today = eng::localTime(now);
    // Weekdays count from Sunday as 0, so Sunday goes back 6 days and Wednesday, 3, goes back 2.
    // For Wednesday 1 March in a common year the day becomes -1, which is 27 February.
    const int back = today.weekday == 0 ? 6 : today.weekday - 1;
    eng::LocalTime monday;
    monday.year = today.year;
    monday.month = today.month;
    monday.day = today.day - back;  // makeTime carries a day below 1 into the month (and year) before
    monday.isDst = -1;
    // If the date cannot be converted, today's date is used, and a row then matches just when it
    // is dated today.
    if (eng::makeTime(monday) == -1) return today;
    return monday;
}

}  // namespace

void GameData::fnSetCurrentEventInfo() {
    const eng::LocalTime monday = weekMonday(eng::Clock::instance().now());

    lumareef::OwnedList<tagCREATUREEVENTDATA> rows;
    lumareef::loadTable("data/aquarium_creature_event.csv", {}, [&rows](const CCSVReader& reader, int row) {
        auto creature = std::make_unique<tagCREATUREEVENTDATA>();
        creature->type = cellInt(reader, row, "Creature_Type");
        creature->year = cellInt(reader, row, "Event_Year");
        creature->month = cellInt(reader, row, "Event_Mon");
        creature->day = cellInt(reader, row, "Event_Day");
        creature->number = cellInt(reader, row, "CreatureNumber");
        rows.push_back(std::move(creature));
    });
    // A missing table keeps what was found before.
    if (rows.empty()) return;

    // Once rows exist the old creature is dropped, so a week without a row has no creature event.
    m_pCreatureEventData.reset();
    for (auto& creature : rows) {
        // Rows must carry the Monday's date in the same year and month numbering as
        // eng::LocalTime. The first match ends the search.
        if (creature->year != monday.year || creature->month != monday.month || creature->day != monday.day) continue;
        m_pCreatureEventData = std::move(creature);
        GameUserData::getShareGameUserData()->fnBeforeDisCountCreatureSameCheck(
            m_pCreatureEventData->year, m_pCreatureEventData->month, m_pCreatureEventData->day);
        return;
    }
}

bool GameData::fnCurrentEventCheck(tagAQUARIUMFISHDATA* fish) {
    if (fish == nullptr || m_pCreatureEventData == nullptr) return false;
    return m_pCreatureEventData->type == kCreatureEventFish && m_pCreatureEventData->number == int32_t(fish->eKind);
}

// Returns 0 when there is no creature this week or it is not a fish.
int GameData::fnCurrentEventFishKind() {
    if (m_pCreatureEventData == nullptr || m_pCreatureEventData->type != kCreatureEventFish) return 0;
    return m_pCreatureEventData->number;
}

// The start is included and the end is not, so of two events meeting at 1000 the second runs at
// 1000. If events overlap, the first in the list wins.
tagEVENTINFO* GameData::fnGetCurrentEventInfo() {
    const int64_t now = eng::Clock::instance().now();
    for (const auto& event : m_vecEventInfo)
        if (event->start <= now && now < event->end) return event.get();
    return nullptr;
}
