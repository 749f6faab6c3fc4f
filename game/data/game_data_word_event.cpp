// GameData: the word event's letters (data/eventstringinfo.csv) and fixed letter order (data/eventstringlist.csv),
// the letter a present box gives, the bonus-multiplier periods (data/event_multiple.csv) and the
// letters-for-coins offers (data/salethecoin.csv).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "base/game_math.h"
#include "data/cell_values.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/local_day_time.h"
#include "data/saturating_count.h"
#include "data/table_loader.h"
#include "data/user_settings.h"
#include "engine/clock.h"
#include "engine/log.h"

using lumareef::cellInt;
using lumareef::cellText;

namespace {

// Both readers and fnWordEventResult turn away an event of another kind, so such an event gets no
// letters here.
constexpr int32_t kWordEventKind = 2;
constexpr int kBoxColumns = 3;

// Clamps before narrowing: 300 becomes 255 and -5 becomes 0, where a bare cast would turn 300 into
// 44.
uint8_t colourByte(int32_t value) { return uint8_t(std::clamp(value, 0, 255)); }

// Clear-coin periods multiply a reward and must not take it away; the word goods' factor has its own floor.
bool usablePeriod(const tagEVENTMULTIPLEINFO& period) {
    return period.EventType != eEVENT_TYPE_CLEAR_COIN || period.EventMuliple >= 1;
}

// The chance of a letter for a box column; the column is taken modulo 3 with a non-negative remainder.
int32_t columnPercent(const tagWORDEVENTINFO& letter, int column) {
    // In C++ the remainder of a negative number is negative or zero, hence the added 3. Column 4
    // gives 1 and so percent2; column -1 gives -1, then 2, and so percent3.
    switch (((column % kBoxColumns) + kBoxColumns) % kBoxColumns) {
        case 0: return letter.percent1;
        case 1: return letter.percent2;
        default: return letter.percent3;
    }
}

tagWORDEVENTINFO* letterWithSpell(const tagEVENTINFO& event, const std::string& spell) {
    // An empty spell is refused first, since it would otherwise match a letter whose own spell
    // cell is blank.
    if (spell.empty()) return nullptr;
    for (const auto& letter : event.letters)
        if (letter->spell == spell) return letter.get();
    return nullptr;
}

}  // namespace

// Adds to event->letters the rows whose eventwordkind is the event's own. Nothing is cleared, so a
// second call for the same event would double its letters.
void GameData::fnWordEventDataRead(tagEVENTINFO* event) {
    if (event == nullptr || event->eventkind != kWordEventKind) return;
    lumareef::loadTable("data/eventstringinfo.csv", {}, [event](const CCSVReader& reader, int row) {
        if (cellInt(reader, row, "eventwordkind") != event->eventwordkind) return;
        auto letter = std::make_unique<tagWORDEVENTINFO>();
        // The pointers let one loop pair the columns percent1 to percent3 with their fields; the
        // column names count from 1, the array from 0.
        int32_t* percents[] = {&letter->percent1, &letter->percent2, &letter->percent3};
        for (int i = 0; i < kBoxColumns; ++i) {
            char column[24];
            std::snprintf(column, sizeof column, "percent%d", i + 1);
            *percents[i] = cellInt(reader, row, column);
        }
        letter->colour = eng::Color3B(colourByte(cellInt(reader, row, "R")), colourByte(cellInt(reader, row, "G")),
                                      colourByte(cellInt(reader, row, "B")));
        letter->spell = cellText(reader, row, "spell");
        event->letters.push_back(std::move(letter));
    });
}

// A single entry in letterOrder is enough to make fnWordEventResult follow the fixed order and
// disregard the chances, so an event meant to be random must have no rows here.
void GameData::fnEventWordRewardRead(tagEVENTINFO* event) {
    if (event == nullptr || event->eventkind != kWordEventKind) return;
    lumareef::loadTable("data/eventstringlist.csv", {}, [event](const CCSVReader& reader, int row) {
        if (cellInt(reader, row, "eventwordkind") != event->eventwordkind) return;
        auto entry = std::make_unique<tagEVENTWORDREWARDINFO>();
        entry->index = cellInt(reader, row, "index");
        entry->alphabet = cellText(reader, row, "alphabet");
        // File order matters for the first row: fnWordEventResult restarts from the front entry,
        // whatever its index is.
        event->letterOrder.push_back(std::move(entry));
    });
}

// Gives a letter in one of two ways: a random pick when the event has no fixed order, otherwise
// the next entry of that order, whose index is kept in the settings. Null means no current word
// event, no letter that may be given, or an order entry that names a letter the event lacks.
tagWORDEVENTINFO* GameData::fnWordEventResult(int column) {
    tagEVENTINFO* event = fnGetCurrentEventInfo();
    if (event == nullptr || event->eventkind != kWordEventKind) return nullptr;

    if (event->letterOrder.empty()) {
        // The chances only gate a letter; the one given last is left out so that two boxes in a row differ.
        const std::string last = GameUserData::getShareGameUserData()->getBeforeEventWord();
        // Each candidate is equally likely, so a letter at 1 percent comes as often as one at 90;
        // only a chance of zero or less shuts it out.
        std::vector<tagWORDEVENTINFO*> candidates;
        for (const auto& letter : event->letters)
            if (columnPercent(*letter, column) > 0 && (last.empty() || letter->spell != last))
                candidates.push_back(letter.get());
        // Also reached when the only letter open to this column is the one given last.
        if (candidates.empty()) return nullptr;
        const int pick = GameMath::getShareGameMath()->fnRandom(0, int(candidates.size()) - 1);
        // The clamp keeps the subscript inside the list whatever fnRandom returns; the list cannot
        // be empty here.
        return candidates[size_t(std::clamp(pick, 0, int(candidates.size()) - 1))];
    }

    // The fixed order runs through the indexes 1, 2, 3, ... and starts again at its first entry.
    int32_t next = lumareef::saturatingAdd(lumareef::readSetting(lumareef::userkeys::kWordEventListIndex), 1);
    // Entries are found by their index value, so apart from the first one the rows may stand in
    // any order.
    const tagEVENTWORDREWARDINFO* entry = nullptr;
    for (const auto& candidate : event->letterOrder)
        if (candidate->index == next) {
            entry = candidate.get();
            break;
        }
    // With entries 1, 2 and 3 and a stored 3, next is 4, nothing matches, and the first entry is
    // given and its index stored. A gap has the same effect: with 1, 2 and 4, the order restarts
    // after 2 and never gets to 4.
    if (entry == nullptr || entry->alphabet.empty()) {
        entry = event->letterOrder.front().get();
        next = entry->index;
    }
    // Stored before the letter is looked up, so the order moves on even if no letter has that
    // spell.
    lumareef::writeSetting(lumareef::userkeys::kWordEventListIndex, next);
    lumareef::flushSettings();
    return letterWithSpell(*event, entry->alphabet);
}

void GameData::fnEventMultipleInfoRead() {
    lumareef::loadTable("data/event_multiple.csv", {}, [this](const CCSVReader& reader, int row) {
        auto period = std::make_unique<tagEVENTMULTIPLEINFO>();
        period->start = lumareef::localDayStart(cellInt(reader, row, "StartYear"), cellInt(reader, row, "StartMonth"),
                                                cellInt(reader, row, "StartDay"));
        period->end = lumareef::localDayEnd(cellInt(reader, row, "EndYear"), cellInt(reader, row, "EndMonth"),
                                            cellInt(reader, row, "EndDay"));
        period->EventType = eEVENT_TYPE(cellInt(reader, row, "EventType"));
        period->EventMuliple = cellInt(reader, row, "EventMuliple");
        // A clear-coin factor below 1 would take the stage's coins while every board announces it. The period is
        // kept (never found) so that a table of such periods counts as read and is not read and logged again.
        if (!usablePeriod(*period))
            eng::log("### event_multiple.csv row %d: clear-coin factor %d left out ###", row, period->EventMuliple);
        m_vecEventMultipleInfo.push_back(std::move(period));
    });
}

// Uses the same conditions as fnEventMultipleValue, so the two must be changed together or a bonus
// could be announced without being paid.
bool GameData::fnEventMultipleCheck(eEVENT_TYPE type) {
    if (m_vecEventMultipleInfo.empty()) fnEventMultipleInfoRead();
    const int64_t now = eng::Clock::instance().now();
    for (const auto& period : m_vecEventMultipleInfo)
        if (period->EventType == type && period->start <= now && now < period->end && usablePeriod(*period)) return true;
    return false;
}

// If periods of one type overlap, the first in table order wins and factors are not combined: rows
// with 2 and 3 give 2. Without a running period the result is 1, which leaves a multiplied amount
// unchanged.
int GameData::fnEventMultipleValue(eEVENT_TYPE type) {
    if (m_vecEventMultipleInfo.empty()) fnEventMultipleInfoRead();
    const int64_t now = eng::Clock::instance().now();
    for (const auto& period : m_vecEventMultipleInfo)
        if (period->EventType == type && period->start <= now && now < period->end && usablePeriod(*period))
            return period->EventMuliple;
    return 1;
}

void GameData::fnEventWordBuyCoinRead() {
    lumareef::loadTable("data/salethecoin.csv", {}, [this](const CCSVReader& reader, int row) {
        auto offer = std::make_unique<tagEVENTWORDBUYCOIN>();
        offer->index = cellInt(reader, row, "index");
        offer->wordcount = cellInt(reader, row, "wordcount");
        offer->coincount = cellInt(reader, row, "coincount");
        offer->nameindex = cellInt(reader, row, "nameindex");
        offer->image = cellText(reader, row, "image");
        m_vecEventWordBuyCoin.push_back(std::move(offer));
    });
}

// The index is compared with the table's own column, not used as a position, so it need not run
// from 0 to fnGetEventWordBuyCoinDataCount minus 1. Null means no such offer.
tagEVENTWORDBUYCOIN* GameData::fnGetEventWordBuyCoinAtIndex(int index) {
    if (m_vecEventWordBuyCoin.empty()) fnEventWordBuyCoinRead();
    for (const auto& offer : m_vecEventWordBuyCoin)
        if (offer->index == index) return offer.get();
    return nullptr;
}

// Loads the offers if needed, so the count is right even when it is the first thing asked.
int GameData::fnGetEventWordBuyCoinDataCount() {
    if (m_vecEventWordBuyCoin.empty()) fnEventWordBuyCoinRead();
    return int(m_vecEventWordBuyCoin.size());
}
