// A stage's record in a stage table that GameData reads on first use.
#pragma once

#include "data/game_data.h"
#include "data/stage_table_read.h"

namespace lumareef {

// The table is read when it is still empty; null where no record holds the stage.
template <class Record>
const Record* stageTableRecord(const OwnedList<Record>& (GameData::*table)() const, void (GameData::*read)(), int stage) {
    GameData* data = GameData::getShareGameData();
    return recordReadOnFirstUse(*data, (data->*table)(), read, &Record::m_nStage, stage);
}

}  // namespace lumareef
