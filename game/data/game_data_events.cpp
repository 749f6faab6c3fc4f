// GameData: the table of timed events running when the instance is built (data/event.csv).
#include <memory>
#include <utility>

#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/local_day_time.h"
#include "data/table_loader.h"
#include "engine/clock.h"

namespace {

constexpr int32_t kWordEventKind = 2;

}  // namespace

void GameData::fnEventDataRead() {
    using lumareef::cellInt;
    // One reading of the clock for every row, so that all rows are judged at the same instant.
    const int64_t now = eng::Clock::instance().now();

    lumareef::OwnedList<tagEVENTINFO> running;
    lumareef::loadTable("data/event.csv", {}, [&running, now](const CCSVReader& reader, int row) {
        auto event = std::make_unique<tagEVENTINFO>();
        event->start = lumareef::localDayStart(cellInt(reader, row, "StartYear"), cellInt(reader, row, "StartMonth"),
                                               cellInt(reader, row, "StartDay"));
        event->end = lumareef::localDayEnd(cellInt(reader, row, "EndYear"), cellInt(reader, row, "EndMonth"),
                                           cellInt(reader, row, "EndDay"));
        event->EventSkin = cellInt(reader, row, "EventSkin");
        event->eventkind = cellInt(reader, row, "eventkind");
        event->index = cellInt(reader, row, "index");
        event->TitleIndex = cellInt(reader, row, "TitleIndex");
        event->FolderName = lumareef::cellText(reader, row, "FolderName");
        event->eventwordkind = cellInt(reader, row, "eventwordkind");
        if (event->start <= now && now < event->end) running.push_back(std::move(event));
    });

    tagEVENTINFO* wordEvent = nullptr;
    for (auto& event : running) {
        if (event->eventkind == kWordEventKind) {
            wordEvent = event.get();
            break;
        }
    }
    for (auto& event : running) m_vecEventInfo.push_back(std::move(event));

    // Only the first running word event gets its letters.
    if (wordEvent != nullptr) {
        fnWordEventDataRead(wordEvent);
        fnEventWordRewardRead(wordEvent);
    }
}

void GameData::fnEventDataDestroy() {
    m_vecEventInfo.clear();
    m_vecEventMultipleInfo.clear();
}
