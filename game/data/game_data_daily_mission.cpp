// GameData: the daily-mission board: the step table, the stages by difficulty, building, saving and restoring.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/game_enums.h"
#include "base/game_math.h"
#include "data/cell_tokens.h"
#include "data/cell_values.h"
#include "data/cloud_save_text.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/table_loader.h"
#include "data/user_settings.h"
#include "engine/log.h"

using lumareef::cellInt;
using lumareef::OwnedList;

namespace {

constexpr int kOpeningClears = 20;
constexpr int kStepsPerBoard = 20;

GameUserData* user() { return GameUserData::getShareGameUserData(); }

bool isChosen(const std::vector<eGAME_NAME>& kinds, eGAME_NAME kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The rows of the chosen kinds, in file order. A repeated index would make a saved board point at the
// wrong row, so only its first row is kept.
OwnedList<tagGAMESTAGELEVELDATA> readStageRows(const std::vector<eGAME_NAME>& kinds) {
    OwnedList<tagGAMESTAGELEVELDATA> rows;
    if (kinds.empty()) return rows;
    std::vector<int32_t> seen;
    lumareef::loadTable("data/GameStageLevelData.csv", {}, [&](const CCSVReader& reader, int row) {
        const int32_t index = cellInt(reader, row, "index");
        if (std::find(seen.begin(), seen.end(), index) != seen.end()) {
            eng::log("### GameStageLevelData.csv: index %d repeats, row %d left out ###", int(index), row);
            return;
        }
        seen.push_back(index);
        const eGAME_NAME kind = eGAME_NAME(cellInt(reader, row, "gameindex"));
        if (!isChosen(kinds, kind)) return;
        auto stage = std::make_unique<tagGAMESTAGELEVELDATA>();
        stage->gameindex = kind;
        stage->index = index;
        stage->stage = cellInt(reader, row, "stage");
        stage->level = cellInt(reader, row, "level");
        rows.push_back(std::move(stage));
    });
    return rows;
}

// Whether a drawn row replays its own stage: the player has cleared every stage of its kind. A kind that
// is not in use counts as cleared, as there is no next stage to play.
bool kindFullyCleared(GameData* data, eGAME_NAME kind) {
    const int clears = user()->fnGetGameClearCount(kind);
    const tagPUZZLEGAMEINFO* info = data->fnFindPuzzleGameInfoAtIndex(kind);
    return info == nullptr || info->nStageTotalCount <= clears;
}

struct StepDraw {
    tagGAMESTAGELEVELDATA* stage = nullptr;
    bool gameAllClear = false;
};

// Draws a stage for every step from the rows not yet used, without touching anything: a board that cannot
// be completed must leave the held one as it was. Per step one draw for the level, then one for the row.
std::optional<std::vector<StepDraw>> drawBoard(GameData* data, const OwnedList<tagDAILYMISSIONINFO>& steps,
                                               const OwnedList<tagGAMESTAGELEVELDATA>& pool) {
    const GameMath* math = GameMath::getShareGameMath();
    std::vector<bool> taken(pool.size(), false);
    std::vector<StepDraw> draws;
    draws.reserve(steps.size());
    for (const auto& step : steps) {
        const int level = math->fnRandom(step->stageLevelMin, step->stageLevelMax);
        std::vector<size_t> candidates;
        for (size_t i = 0; i < pool.size(); ++i)
            if (!pool[i]->used && !taken[i] && pool[i]->level == level) candidates.push_back(i);
        if (candidates.empty()) {
            eng::log("### daily mission step %d: no stage of level %d left ###", int(step->stage), level);
            return std::nullopt;
        }
        const int k = math->fnRandom(0, int(candidates.size()) - 1);
        const size_t chosen = candidates[size_t(k)];
        taken[chosen] = true;
        tagGAMESTAGELEVELDATA* stage = pool[chosen].get();
        draws.push_back({stage, kindFullyCleared(data, stage->gameindex)});
    }
    return draws;
}

void commitBoard(const OwnedList<tagDAILYMISSIONINFO>& steps, const std::vector<StepDraw>& draws) {
    for (size_t i = 0; i < steps.size(); ++i) {
        tagDAILYMISSIONINFO& step = *steps[i];
        step.pStageLevelData = draws[i].stage;
        step.pStageLevelData->used = true;
        step.pStageLevelData->gameAllClear = draws[i].gameAllClear;
        step.cleared = false;
        step.boxOpened = false;
    }
}

// One "stage#index#cleared#opened" item of a saved board.
struct SavedStep {
    int32_t stage = 0;
    int32_t index = 0;
    int32_t cleared = 0;
    int32_t opened = 0;
};

// The fields of an item between "#", empty ones included, so that a lost field is seen as damage.
std::vector<std::string_view> itemFields(std::string_view item) {
    std::vector<std::string_view> fields;
    size_t from = 0;
    for (size_t at = item.find('#'); at != std::string_view::npos; at = item.find('#', from)) {
        fields.push_back(item.substr(from, at - from));
        from = at + 1;
    }
    fields.push_back(item.substr(from));
    return fields;
}

std::optional<SavedStep> parseSavedStep(std::string_view item) {
    const std::vector<std::string_view> fields = itemFields(item);
    if (fields.size() < 4) return std::nullopt;
    int32_t numbers[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int32_t> number = lumareef::cloudSaveNumber(fields[size_t(i)]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }
    return SavedStep{numbers[0], numbers[1], numbers[2], numbers[3]};
}

int64_t boardStart() { return int64_t(user()->getDailyMissionAllClearCount()) * kStepsPerBoard; }

}  // namespace

void GameData::fnDailyMissionDataRead() {
    lumareef::loadTable("data/DailyMissionLevelData.csv", {}, [this](const CCSVReader& reader, int row) {
        auto step = std::make_unique<tagDAILYMISSIONINFO>();
        step->rewardType = cellInt(reader, row, "rewardType");
        step->eventType = cellInt(reader, row, "eventType");
        step->stage = cellInt(reader, row, "stage");
        step->stageLevelMin = cellInt(reader, row, "stageLevelMin");
        step->stageLevelMax = cellInt(reader, row, "stageLevelMax");
        step->rewardCount = cellInt(reader, row, "rewardCount");
        step->eventCount = cellInt(reader, row, "eventCount");
        m_vecDailyMissionData.push_back(std::move(step));
    });
}

void GameData::fnGameStageLevelDataRead() {
    for (auto& row : readStageRows(m_vecDailyMissionChoisePuzzle)) m_vecGameStageLevelData.push_back(std::move(row));
}

tagGAMESTAGELEVELDATA* GameData::fnFindGameStageLevelDataAtIndex(int index) {
    if (m_vecGameStageLevelData.empty()) fnGameStageLevelDataRead();
    for (const auto& row : m_vecGameStageLevelData)
        if (row->index == index) return row.get();
    return nullptr;
}

// A new choice gets a board drawn from freshly read rows of the new kinds: rows held for an earlier
// choice belong to other kinds and carry the used flags of the old board. Until the new board is
// complete, the old kinds, rows and board stay as they were.
void GameData::fnSetDailyMissionChoisePuzzle(std::vector<eGAME_NAME> games) {
    // No board can be drawn without kinds; the held one stays, with the kinds it was drawn for.
    if (games.empty()) return;
    if (m_vecDailyMissionData.empty()) fnDailyMissionDataRead();
    OwnedList<tagGAMESTAGELEVELDATA> rows = readStageRows(games);
    if (!m_vecDailyMissionData.empty()) {
        const std::optional<std::vector<StepDraw>> draws = drawBoard(this, m_vecDailyMissionData, rows);
        if (!draws) return;
        commitBoard(m_vecDailyMissionData, *draws);
    }
    // Every step points into the new rows now, so the old ones can go.
    m_vecGameStageLevelData = std::move(rows);
    m_vecDailyMissionChoisePuzzle = std::move(games);
    // The board and its time together: a board kept without its time would be drawn again at the next start.
    const lumareef::UserDataBatch batch;
    fnDailyMissionSave();
    user()->fnDailyMissionSettingTime();
}

void GameData::fnNewDailyMissionSetting() {
    if (m_vecDailyMissionChoisePuzzle.empty()) return;
    if (m_vecDailyMissionData.empty()) fnDailyMissionDataRead();
    if (m_vecGameStageLevelData.empty()) fnGameStageLevelDataRead();
    if (!m_vecDailyMissionData.empty()) {
        const std::optional<std::vector<StepDraw>> draws = drawBoard(this, m_vecDailyMissionData, m_vecGameStageLevelData);
        if (!draws) return;
        commitBoard(m_vecDailyMissionData, *draws);
    }
    const lumareef::UserDataBatch batch;
    fnDailyMissionSave();
    user()->fnDailyMissionSettingTime();
}

void GameData::fnDailyMissionSave() {
    std::string text;
    for (size_t i = 0; i < m_vecDailyMissionChoisePuzzle.size(); ++i) {
        if (i > 0) text += '^';
        text += std::to_string(int(m_vecDailyMissionChoisePuzzle[i]));
    }
    text += '!';
    for (size_t i = 0; i < m_vecDailyMissionData.size(); ++i) {
        const tagDAILYMISSIONINFO& step = *m_vecDailyMissionData[i];
        if (i > 0) text += '^';
        text += std::to_string(step.stage) + '#' +
                std::to_string(step.pStageLevelData ? step.pStageLevelData->index : 0) + '#' +
                std::to_string(step.cleared ? 1 : 0) + '#' + std::to_string(step.boxOpened ? 1 : 0);
    }
    user()->fnDailyMissionSave(text);
}

// The text may come back from the cloud: it is read as untrusted, and nothing is changed unless it
// names at least one puzzle kind and one whole step.
void GameData::fnDailyMissionLoad(const char* text) {
    if (text == nullptr) return;
    const std::vector<std::string> parts = lumareef::cutTokens(text, '!');
    if (parts.size() != 2) {
        if (!parts.empty()) eng::log("### fnDailyMissionLoad: saved board without two parts ###");
        return;
    }
    std::vector<eGAME_NAME> kinds;
    for (const std::string& token : lumareef::cutTokens(parts[0].c_str(), '^')) {
        const std::optional<int32_t> kind = lumareef::cloudSaveNumber(token);
        if (!kind || *kind < 0 || *kind >= int32_t(eGAME_NAME_NONE)) {
            eng::log("### fnDailyMissionLoad: puzzle kind '%s' left out ###", token.c_str());
            continue;
        }
        kinds.push_back(eGAME_NAME(*kind));
    }
    std::vector<SavedStep> items;
    for (const std::string& token : lumareef::cutTokens(parts[1].c_str(), '^')) {
        const std::optional<SavedStep> item = parseSavedStep(token);
        if (!item) {
            eng::log("### fnDailyMissionLoad: step '%s' left out ###", token.c_str());
            continue;
        }
        items.push_back(*item);
    }
    if (kinds.empty() || items.empty()) return;

    // Rows held for other kinds cannot be what the text names.
    if (kinds != m_vecDailyMissionChoisePuzzle) fnGameStageLevelDataDestroy();
    m_vecDailyMissionChoisePuzzle = std::move(kinds);
    if (m_vecGameStageLevelData.empty()) fnGameStageLevelDataRead();
    if (m_vecDailyMissionData.empty()) fnDailyMissionDataRead();

    for (const SavedStep& item : items) {
        for (const auto& step : m_vecDailyMissionData) {
            if (step->stage != item.stage) continue;
            step->pStageLevelData = nullptr;
            for (const auto& row : m_vecGameStageLevelData) {
                if (row->index != item.index) continue;
                step->pStageLevelData = row.get();
                row->gameAllClear = kindFullyCleared(this, row->gameindex);
                row->used = true;
                break;
            }
            if (item.cleared == 1) step->cleared = true;
            if (item.opened == 1) step->boxOpened = true;
        }
    }
}

tagDAILYMISSIONINFO* GameData::fnFindCurrentDailyMissionData() {
    const int64_t first = boardStart();
    if (m_vecDailyMissionData.empty()) user()->fnDailyMissionLoad(false);
    const int64_t count = int64_t(m_vecDailyMissionData.size());
    for (int64_t p = std::max<int64_t>(first, 0); p < first + kStepsPerBoard && p < count; ++p)
        if (!m_vecDailyMissionData[size_t(p)]->cleared) return m_vecDailyMissionData[size_t(p)].get();
    return nullptr;
}

tagDAILYMISSIONINFO* GameData::fnFindLastClearDailyMissionData() {
    const int64_t first = boardStart();
    if (m_vecDailyMissionData.empty()) user()->fnDailyMissionLoad(false);
    const int64_t count = int64_t(m_vecDailyMissionData.size());
    for (int64_t p = std::max<int64_t>(first, 0); p < first + kStepsPerBoard - 1 && p + 1 < count; ++p)
        if (m_vecDailyMissionData[size_t(p)]->cleared && !m_vecDailyMissionData[size_t(p + 1)]->cleared)
            return m_vecDailyMissionData[size_t(p)].get();
    const int64_t last = first + kStepsPerBoard - 1;
    if (last < 0 || last >= count) return nullptr;
    return m_vecDailyMissionData[size_t(last)].get();
}

std::vector<tagDAILYMISSIONINFO*> GameData::fnGetDailyMissionData() {
    const int64_t first = boardStart();
    if (m_vecDailyMissionData.empty()) user()->fnDailyMissionLoad(false);
    std::vector<tagDAILYMISSIONINFO*> board;
    const int64_t count = int64_t(m_vecDailyMissionData.size());
    for (int64_t p = std::max<int64_t>(first, 0); p < first + kStepsPerBoard && p < count; ++p)
        board.push_back(m_vecDailyMissionData[size_t(p)].get());
    return board;
}

std::vector<tagDAILYMISSIONINFO*> GameData::fnGetDailyMissionStartData() {
    if (m_vecDailyMissionData.empty()) fnDailyMissionDataRead();
    std::vector<tagDAILYMISSIONINFO*> steps;
    for (size_t i = 0; i < m_vecDailyMissionData.size() && i < size_t(kStepsPerBoard); ++i)
        steps.push_back(m_vecDailyMissionData[i].get());
    return steps;
}

tagDAILYMISSIONINFO* GameData::fnFindCurrentDailyMissionStartData() {
    if (m_vecDailyMissionData.empty()) fnDailyMissionDataRead();
    return m_vecDailyMissionData.empty() ? nullptr : m_vecDailyMissionData.front().get();
}

void GameData::fnDailyMissionStageAllClearChange(eGAME_NAME game) {
    for (const auto& step : m_vecDailyMissionData)
        if (step->pStageLevelData != nullptr && step->pStageLevelData->gameindex == game)
            step->pStageLevelData->gameAllClear = true;
}

bool GameData::fnDailyMissionOpenCondition() {
    return GameUserData::getShareGameUserData()->fnGetGameClearAllCount() >= kOpeningClears;
}
