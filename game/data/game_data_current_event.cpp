// GameData: the event running now, and the creature of the week chosen at start-up.
#include "data/game_data.h"

#include "engine/clock.h"

void GameData::fnSetCurrentEventInfo() {}
bool GameData::fnCurrentEventCheck(tagAQUARIUMFISHDATA*) { return false; }
int GameData::fnCurrentEventFishKind() { return 0; }

tagEVENTINFO* GameData::fnGetCurrentEventInfo() {
    const int64_t now = eng::Clock::instance().now();
    for (const auto& event : m_vecEventInfo)
        if (event->start <= now && now < event->end) return event.get();
    return nullptr;
}
