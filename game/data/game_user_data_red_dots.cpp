// GameUserData: the new-item red dots of the four families (fish, decorations, puzzle kinds, themes), their
// stored states and the dot sprites of the slots showing them.
#include <string>

#include "data/cell_tokens.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_data_links.h"
#include "data/user_settings.h"
#include "engine/log.h"

using namespace lumareef;

namespace {

// Keeps one list per family, pairing each content record with a dot state and, while a slot shows
// it, that slot's sprite. A list is built from the content tables and then overlaid with the
// stored states. Opening an item moves it from unseen to shown, and touching it moves it to seen;
// both store the whole family list again. The shared templates below do the work, and the methods
// only supply the list, the settings key and the way to build. The numbers are part of the stored
// text, so they must keep their meaning.
enum eRED_DOT_STATE : int32_t {
    eRED_DOT_STATE_UNSEEN = 0,  // not yet seen available
    eRED_DOT_STATE_SHOWN = 1,   // available, not looked at: the dot shows
    eRED_DOT_STATE_SEEN = 2,    // looked at: the dot is hidden
};

// Themes of this level are never listed; themes open from the start have nothing new to show.
constexpr int kThemeNeverListed = 9999;
constexpr int kThemeFromStart = 1;

// The key number an entry is stored and matched under.
int keyOf(const tagAQUARIUMFISHDATA& fish) { return int(fish.eKind); }
int keyOf(const tagAQUARIUMDECODATA& deco) { return int(deco.eKind); }
int keyOf(const tagPUZZLEGAMEINFO& game) { return int(game.eIndex); }
int keyOf(const tagAQUARIUMBGDATA& theme) { return int(theme.eIndex); }

// Reads items such as "3@1!7@2", which set key 3 to shown and key 7 to seen. A stored key that no
// entry has is passed over, and an entry the text does not mention keeps the state it was built
// with, so newly added content starts as new.
template <class Entry>
void applyStoredStates(OwnedList<Entry>& list, TextKey key) {
    const std::string text = readSetting(key);
    int unknown = 0;
    for (const std::vector<std::string>& item : cutNestedTokens(text.c_str(), '!', '@')) {
        if (item.size() < 2) continue;
        const int number = tokenInt(item[0]);
        const int state = tokenInt(item[1]);
        // A state no dot has comes from a damaged store: the item keeps the state it was built with.
        if (state < eRED_DOT_STATE_UNSEEN || state > eRED_DOT_STATE_SEEN) {
            ++unknown;
            continue;
        }
        for (const auto& entry : list) {
            if (keyOf(*entry->pData) != number) continue;
            entry->nState = state;
            break;
        }
    }
    // Bad states are counted and logged once per list, not once per item.
    if (unknown > 0)
        eng::log("### %.*s: %d red dots in no known state left as built ###", int(key.name.size()), key.name.data(),
                 unknown);
}

// Writes "key@state" items joined by '!', with none at the end. Reading matches by key, so the
// order of the list may change between runs. An empty list stores an empty text in place of the
// earlier states, so the list has to be built before it is saved.
template <class Entry>
void saveStates(const OwnedList<Entry>& list, TextKey key) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += '!';
        text += std::to_string(keyOf(*list[i]->pData)) + '@' + std::to_string(list[i]->nState);
    }
    writeSetting(key, text);
    flushSettings();
}

// Compares key numbers, not addresses, so another record object with the same key still finds its
// entry. Gives null when the item is not listed.
template <class Entry, class Record>
Entry* firstEntryOf(const OwnedList<Entry>& list, const Record& record) {
    for (const auto& entry : list)
        if (keyOf(*entry->pData) == keyOf(record)) return entry.get();
    return nullptr;
}

template <class Entry, class Record>
void appendEntry(OwnedList<Entry>& list, Record* record, int state = eRED_DOT_STATE_UNSEEN) {
    // A sort index without a record adds nothing. This keeps the rule that pData is never null in
    // a list, which the loops here rely on when they dereference it unchecked.
    if (record == nullptr) return;
    auto entry = std::make_unique<Entry>();
    entry->pData = record;
    entry->nState = state;
    list.push_back(std::move(entry));
}

// Open: the list is built on first use; a first showing lights the dot and is stored at once.
template <class Entry, class Record, class Init>
void openItem(OwnedList<Entry>& list, Record* record, eng::Sprite* dot, TextKey key, Init init) {
    if (record == nullptr) return;
    if (list.empty()) init();
    Entry* entry = firstEntryOf(list, *record);
    // An item that is not listed, such as a theme of the never-listed level, leaves the slot's
    // sprite as it was.
    if (entry == nullptr) return;
    // Only an unseen item advances. One already looked at stays seen, so opening its slot again
    // neither lights the dot nor writes the store.
    if (entry->nState == eRED_DOT_STATE_UNSEEN) {
        entry->nState = eRED_DOT_STATE_SHOWN;
        saveStates(list, key);
    }
    // The state has been recorded by now, so a caller without a sprite still counts as a showing.
    if (dot == nullptr) return;
    // The entry holds on to the sprite so that a later touch can hide it without being given it
    // again.
    entry->Sprite.reset(dot);
    dot->setVisible(entry->nState == eRED_DOT_STATE_SHOWN);
}

// Touch: every entry of the item is marked looked at (an item may be listed twice).
template <class Entry, class Record>
void touchItem(OwnedList<Entry>& list, Record* record, bool hideDot, TextKey key) {
    if (record == nullptr) return;
    bool touched = false;
    for (const auto& entry : list) {
        if (keyOf(*entry->pData) != keyOf(*record)) continue;
        // Without hideDot the item still becomes seen, but the sprite on screen stays visible
        // until its slot is opened again.
        if (eng::Sprite* dot = entry->Sprite.get(); hideDot && dot != nullptr) dot->setVisible(false);
        entry->nState = eRED_DOT_STATE_SEEN;
        touched = true;
    }
    // Saving only after a match also protects a list not built yet: it has no entries, and saving
    // it would replace the stored states with an empty text.
    if (touched) saveStates(list, key);
}

// Drops the links to the sprites and leaves the states alone. Touching an item afterwards still
// marks it seen, with no sprite to hide.
template <class Entry>
void forgetSprites(OwnedList<Entry>& list) {
    for (const auto& entry : list) entry->Sprite.reset();
}

// Only the shown state counts: an unseen item has not been opened yet and lights nothing. An empty
// list gives false.
template <class Entry>
bool anyShown(const OwnedList<Entry>& list) {
    for (const auto& entry : list)
        if (entry->nState == eRED_DOT_STATE_SHOWN) return true;
    return false;
}

GameData* content() { return GameData::getShareGameData(); }

}  // namespace

// --- fish ---

void GameUserData::fnNewOpenRedDotAtFishInit() {
    // Rebuilding drops the entries with their sprite links, so a dot already on screen is no
    // longer reached by a touch until its slot opens again.
    m_vecRedDotFish.clear();
    const int count = content()->fnAquariumFishDataSize(eCREATURE_EVENT_TYPE_NORMAL);
    // Sort indices start at 1, so the loop runs up to and including the count. Count and lookup
    // must name the same event type.
    for (int i = 1; i <= count; ++i)
        appendEntry(m_vecRedDotFish, content()->fnFindAquariumFishDataAtSortIndex(i, eCREATURE_EVENT_TYPE_NORMAL));
    // The stored states come last because they are matched against entries that must already
    // exist.
    applyStoredStates(m_vecRedDotFish, userkeys::kRedDotAtFish);
}

void GameUserData::fnNewOpenRedDotAtFishSave() { saveStates(m_vecRedDotFish, userkeys::kRedDotAtFish); }

void GameUserData::fnNewOpenRedDotAtFishImgInit() { forgetSprites(m_vecRedDotFish); }

void GameUserData::fnNewOpenRedDotAtFishOpen(tagAQUARIUMFISHDATA* fish, eng::Sprite* dot) {
    openItem(m_vecRedDotFish, fish, dot, userkeys::kRedDotAtFish, [this] { fnNewOpenRedDotAtFishInit(); });
}

void GameUserData::fnNewOpenRedDotAtFishTouch(tagAQUARIUMFISHDATA* fish, bool hideDot) {
    touchItem(m_vecRedDotFish, fish, hideDot, userkeys::kRedDotAtFish);
}

// One shown dot is enough. The list is not built here, so the answer is false until the list has
// been initialised or an item opened.
bool GameUserData::fnNewOpenRedDotAtFishMoreThenOneOpen() { return anyShown(m_vecRedDotFish); }

// --- decorations ---

void GameUserData::fnNewOpenRedDotAtDecoInit() {
    m_vecRedDotDeco.clear();
    const int count = content()->fnAquariumDecoDataSize();
    for (int i = 1; i <= count; ++i) appendEntry(m_vecRedDotDeco, content()->fnFindAquariumDecoDataAtSortIndex(i));
    applyStoredStates(m_vecRedDotDeco, userkeys::kRedDotAtDeco);
}

void GameUserData::fnNewOpenRedDotAtDecoSave() { saveStates(m_vecRedDotDeco, userkeys::kRedDotAtDeco); }

void GameUserData::fnNewOpenRedDotAtDecoImgInit() { forgetSprites(m_vecRedDotDeco); }

void GameUserData::fnNewOpenRedDotAtDecoOpen(tagAQUARIUMDECODATA* deco, eng::Sprite* dot) {
    openItem(m_vecRedDotDeco, deco, dot, userkeys::kRedDotAtDeco, [this] { fnNewOpenRedDotAtDecoInit(); });
}

void GameUserData::fnNewOpenRedDotAtDecoTouch(tagAQUARIUMDECODATA* deco, bool hideDot) {
    touchItem(m_vecRedDotDeco, deco, hideDot, userkeys::kRedDotAtDeco);
}

bool GameUserData::fnNewOpenRedDotAtDecoMoreThenOneOpen() { return anyShown(m_vecRedDotDeco); }

// --- puzzle kinds ---

void GameUserData::fnNewOpenRedDotAtGameInit() {
    m_vecRedDotGame.clear();
    const int count = content()->fnPuzzleGameInfoDataCount();
    for (int i = 1; i <= count; ++i) appendEntry(m_vecRedDotGame, content()->fnFindPuzzleGameInfoAtSortIndex(i));
    applyStoredStates(m_vecRedDotGame, userkeys::kRedDotAtPuzzle);
}

void GameUserData::fnNewOpenRedDotAtGameSave() { saveStates(m_vecRedDotGame, userkeys::kRedDotAtPuzzle); }

void GameUserData::fnNewOpenRedDotAtGameImgInit() { forgetSprites(m_vecRedDotGame); }

void GameUserData::fnNewOpenRedDotAtGameOpen(tagPUZZLEGAMEINFO* game, eng::Sprite* dot) {
    openItem(m_vecRedDotGame, game, dot, userkeys::kRedDotAtPuzzle, [this] { fnNewOpenRedDotAtGameInit(); });
}

void GameUserData::fnNewOpenRedDotAtGameTouch(tagPUZZLEGAMEINFO* game, bool hideDot) {
    // Until the tutorial is finished a touch changes nothing, so the dot stays lit and the stored
    // state stays as it is.
    if (!tutorialFinished()) return;
    touchItem(m_vecRedDotGame, game, hideDot, userkeys::kRedDotAtPuzzle);
}

bool GameUserData::fnNewOpenRedDotAtGameMoreThenOneOpen() { return anyShown(m_vecRedDotGame); }

// --- themes ---

void GameUserData::fnNewOpenRedDotAtThemeInit() {
    m_vecRedDotTheme.clear();
    GameData* data = content();
    // The themes are walked directly in the content table, so the table is read first if it is
    // still empty.
    if (data->fnGetAquariumThemeData().empty()) data->fnAquariumThemeDataRead();
    for (const auto& theme : data->fnGetAquariumThemeData()) {
        if (theme->nLimitLevel == kThemeNeverListed) continue;
        // A level 1 theme starts as seen and a level 12 theme as unseen; a stored state applied
        // below replaces either. The entry points at the table's own record, so the table must
        // outlive the list.
        appendEntry(m_vecRedDotTheme, theme.get(),
                    theme->nLimitLevel == kThemeFromStart ? eRED_DOT_STATE_SEEN : eRED_DOT_STATE_UNSEEN);
    }
    applyStoredStates(m_vecRedDotTheme, userkeys::kRedDotAtTheme);
}

void GameUserData::fnNewOpenRedDotAtThemeSave() { saveStates(m_vecRedDotTheme, userkeys::kRedDotAtTheme); }

void GameUserData::fnNewOpenRedDotAtThemeImgInit() { forgetSprites(m_vecRedDotTheme); }

void GameUserData::fnNewOpenRedDotAtThemeOpen(tagAQUARIUMBGDATA* theme, eng::Sprite* dot) {
    openItem(m_vecRedDotTheme, theme, dot, userkeys::kRedDotAtTheme, [this] { fnNewOpenRedDotAtThemeInit(); });
}

// Unlike the other families there is no choice here: a touch always hides the dot.
void GameUserData::fnNewOpenRedDotAtThemeTouch(tagAQUARIUMBGDATA* theme) {
    touchItem(m_vecRedDotTheme, theme, true, userkeys::kRedDotAtTheme);
}

bool GameUserData::fnNewOpenRedDotAtThemeMoreThenOneOpen() {
    // Builds the list when needed, so the answer takes the stored states into account even before
    // any theme slot was opened.
    if (m_vecRedDotTheme.empty()) fnNewOpenRedDotAtThemeInit();
    return anyShown(m_vecRedDotTheme);
}
