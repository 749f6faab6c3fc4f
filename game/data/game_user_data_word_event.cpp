// GameUserData: the word-event letters the player holds, buying with them, and the start of a fixed-term event.
#include "data/game_user_data.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include "data/cell_tokens.h"
#include "data/saturating_count.h"
#include "data/user_settings.h"
#include "engine/log.h"

using namespace lumareef;

namespace {

constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A count as the goods text stores it: plain decimal digits that fit 32 bits; anything else is damage.
bool parseCount(const std::string& text, int32_t& count) {
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    count = value;
    return true;
}

// What a price needs of each letter, letters in order of first appearance. A letter listed in several
// entries needs the sum of them; an entry cannot need less than nothing.
std::vector<std::pair<std::string, int32_t>> neededLetters(const std::vector<tagWORDINFO*>& price) {
    std::vector<std::pair<std::string, int32_t>> needs;
    for (const tagWORDINFO* entry : price) {
        if (entry == nullptr) continue;
        const int32_t count = std::max(0, entry->count);
        auto it = std::find_if(needs.begin(), needs.end(),
                               [entry](const auto& need) { return need.first == entry->word; });
        if (it == needs.end())
            needs.emplace_back(entry->word, count);
        else
            it->second = saturatingAdd(it->second, count);
    }
    return needs;
}

}  // namespace

void GameUserData::fnWordEventGoodsInit() {
    for (const char* letter = kLetters; *letter != '\0'; ++letter) {
        auto good = std::make_unique<tagWORDEVENTGOODS>();
        good->name = std::string(1, *letter);
        m_vecWordEventGoods.push_back(std::move(good));
    }
}

void GameUserData::fnWordEventGoodsLoad() {
    const std::string text = readSetting(userkeys::kWordEventGoods);
    m_vecWordEventGoods.clear();
    fnWordEventGoodsInit();
    if (text.empty()) {
        fnWordEventGoodsSave();
        return;
    }
    // The text may come from a damaged store or a cloud save: a bad item is skipped, never half-taken.
    int skipped = 0;
    for (const std::string& item : cutTokens(text.c_str(), '!')) {
        const std::vector<std::string> parts = cutTokens(item.c_str(), '#');
        int32_t count = 0;
        if (parts.size() != 2 || !parseCount(parts[1], count)) {
            ++skipped;
            continue;
        }
        auto good = std::find_if(m_vecWordEventGoods.begin(), m_vecWordEventGoods.end(),
                                 [&parts](const auto& g) { return g->name == parts[0]; });
        if (good == m_vecWordEventGoods.end()) {
            ++skipped;
            continue;
        }
        (*good)->count = count;
    }
    if (skipped > 0) eng::log("### fnWordEventGoodsLoad skipped %d bad items ###", skipped);
}

void GameUserData::fnWordEventGoodsSave() {
    std::string text;
    for (const auto& good : m_vecWordEventGoods) {
        if (!text.empty()) text += '!';
        text += good->name + "#" + std::to_string(good->count);
    }
    writeSetting(userkeys::kWordEventGoods, text);
    flushSettings();
}

void GameUserData::fnWordEventGoodUpdate(std::string letter, int delta) {
    const UserDataBatch batch;
    if (m_vecWordEventGoods.empty()) fnWordEventGoodsInit();
    if (delta > 0) {
        m_strBeforeEventWord = letter;
        writeSetting(userkeys::kBeforeEventWord, m_strBeforeEventWord);
        flushSettings();
    }
    for (const auto& good : m_vecWordEventGoods)
        if (good->name == letter) {
            good->count = std::max(0, saturatingAdd(good->count, delta));
            break;
        }
    fnWordEventGoodsSave();
}

int GameUserData::fnGetWordEventWordCount(std::string letter) {
    if (m_vecWordEventGoods.empty()) fnWordEventGoodsLoad();
    for (const auto& good : m_vecWordEventGoods)
        if (good->name == letter) return good->count;
    return 0;
}

bool GameUserData::fnBuyWordEventCreatureCheck(std::vector<tagWORDINFO*> price) {
    const auto needs = neededLetters(price);
    if (needs.empty()) return false;
    for (const auto& [letter, count] : needs)
        if (fnGetWordEventWordCount(letter) < count) return false;
    return true;
}

void GameUserData::fnBuyWordEventCreature(std::vector<tagWORDINFO*> price) {
    const UserDataBatch batch;
    for (const auto& [letter, count] : neededLetters(price))
        if (count > 0) fnWordEventGoodUpdate(letter, -count);
}

int GameUserData::fnGetWordTotalCount() const {
    int32_t total = 0;
    for (const auto& good : m_vecWordEventGoods) total = saturatingAdd(total, std::max(0, good->count));
    return total;
}

void GameUserData::fnWordBuyCoinUpdate(int n) {
    std::vector<tagWORDEVENTGOODS*> working;
    for (const auto& good : m_vecWordEventGoods) working.push_back(good.get());
    for (int taken = 0; taken < n && !working.empty(); ++taken) {
        // An exchange sort by falling count: among equal counts the earlier swaps decide who leads.
        for (size_t i = 0; i < working.size(); ++i)
            for (size_t j = i + 1; j < working.size(); ++j)
                if (working[i]->count < working[j]->count) std::swap(working[i], working[j]);
        // Nothing is left to take: more was asked than is held.
        if (working.front()->count <= 0) break;
        --working.front()->count;
    }
    fnWordEventGoodsSave();
}

void GameUserData::fnFixedTermEventVersionUpdate(int version) {
    const UserDataBatch batch;
    m_nFixedTermEventVersion = version;

    m_nFixedTermEventCoin = 0;
    writeSetting(userkeys::kFixedTermEventCoin, 0);
    flushSettings();

    m_strBeforeEventWord.clear();
    writeSetting(userkeys::kBeforeEventWord, "");
    flushSettings();

    if (m_vecWordEventGoods.empty())
        fnWordEventGoodsInit();
    else
        for (const auto& good : m_vecWordEventGoods) good->count = 0;
    fnWordEventGoodsSave();

    writeSetting(userkeys::kWordEventListIndex, 0);
    writeSetting(userkeys::kFixedTermEventVersion, version);
    flushSettings();
}
