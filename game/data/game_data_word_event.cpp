// GameData: the word event's letters (data/eventstringinfo.csv) and fixed letter order (data/eventstringlist.csv).
// The letter tables are not read yet: each reader only notes the event it was handed.
#include "data/game_data.h"
#include "data/word_event_read_probe.h"

namespace lumareef {

WordEventReadProbe& wordEventReadProbe() {
    static WordEventReadProbe probe;
    return probe;
}

}  // namespace lumareef

void GameData::fnWordEventDataRead(tagEVENTINFO* event) {
    if (event != nullptr) lumareef::wordEventReadProbe().letters.push_back(event->index);
}

void GameData::fnEventWordRewardRead(tagEVENTINFO* event) {
    if (event != nullptr) lumareef::wordEventReadProbe().letterOrder.push_back(event->index);
}

tagWORDEVENTINFO* GameData::fnWordEventResult(int) { return nullptr; }
void GameData::fnEventMultipleInfoRead() {}
bool GameData::fnEventMultipleCheck(eEVENT_TYPE) { return false; }
int GameData::fnEventMultipleValue(eEVENT_TYPE) { return 1; }
void GameData::fnEventWordBuyCoinRead() {}
tagEVENTWORDBUYCOIN* GameData::fnGetEventWordBuyCoinAtIndex(int) { return nullptr; }
int GameData::fnGetEventWordBuyCoinDataCount() { return 0; }
