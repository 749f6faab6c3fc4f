/*
 * Keeps a fixed table that pairs a name with a small function opening one popup on the popup
 * manager. A caller walks the table or passes a name, which is looked up and run against the
 * current manager. Popups that need something to show get it from helpers, which read the loaded
 * tables, the aquarium or the running event at the moment of opening, so the table holds no game
 * state. Where nothing is found, the event openers do nothing, while the medal, level-up and
 * put-back openers pass null on.
 */
#include "core/stand_in_host/popup_openers.h"

#include <iterator>

#include "aquarium/aquarium.h"
#include "base/aquarium_enums.h"
#include "core/game_base.h"
#include "data/game_data.h"
#include "data/records/event_records.h"
#include "data/records/aquarium_records.h"
#include "popup/game_popup_mgr.h"

namespace hostsim {

namespace {

// The collection medal is shown for the table's first fish or decoration; none before the tables are read.
tagAQUARIUMFISHDATA* firstFish() {
    const GameData* data = GameData::sm_pGameData;
    // The tests run left to right: the pointer first, then the emptiness, since front() of an
    // empty container is undefined. The result is borrowed from the table, which keeps ownership.
    return data != nullptr && !data->fnGetAquariumFishData().empty() ? data->fnGetAquariumFishData().front().get()
                                                                     : nullptr;
}
tagAQUARIUMDECODATA* firstDeco() {
    const GameData* data = GameData::sm_pGameData;
    return data != nullptr && !data->fnGetAquariumDecoData().empty() ? data->fnGetAquariumDecoData().front().get()
                                                                     : nullptr;
}

// The theme that opens at the player's level or, failing that, the nearest above it; null for none.
tagAQUARIUMBGDATA* levelUpTheme() {
    GameData* data = GameData::getShareGameData();
    // The level is worked out from the experience here, so the theme follows the player's progress
    // at the moment of opening.
    const int level = data->fnCurrentLevel(data->fnGetExp(true));
    if (tagAQUARIUMBGDATA* theme = data->fnFindAquariumBGDataAtLevel(level)) return theme;
    // The table is read on demand; with an empty list the search below would find nothing.
    if (data->fnGetAquariumThemeData().empty()) data->fnAquariumThemeDataRead();
    tagAQUARIUMBGDATA* next = nullptr;
    // Keeps the lowest limit above the level. At level 5 with limits 3, 12 and 8, 3 is skipped, 12
    // is taken and 8 then replaces it. On equal limits the earlier theme stays, because the
    // comparison is strict.
    for (const auto& theme : data->fnGetAquariumThemeData())
        if (theme->nLimitLevel > level && (next == nullptr || theme->nLimitLevel < next->nLimitLevel))
            next = theme.get();
    return next;
}

// The aquarium's first placed fish, or null.
FishBase* firstPlacedFish() {
    const Aquarium* aquarium = GameBase::getShareGameBase()->getAquarium();
    // An aquarium that does not exist and one without fish both give null.
    return aquarium != nullptr && !aquarium->getFishList().empty() ? aquarium->getFishList().front() : nullptr;
}

// May be null, so the openers that use the event test it before they touch a popup.
tagEVENTINFO* runningEvent() { return GameData::getShareGameData()->fnGetCurrentEventInfo(); }

// The present box shows a letter already won: the running word event's first letter in its colour.
void openWordGoods(GamePopupMgr& popups) {
    const tagEVENTINFO* event = runningEvent();
    // Only an event of kind 2 with at least one letter goes on; this also guards the front()
    // below.
    if (event == nullptr || event->eventkind != 2 || event->letters.empty()) return;
    const tagWORDEVENTINFO& letter = *event->letters.front();
    popups.fnGamePopupGetWordGoods(letter.spell,
                                   eng::Color4B(letter.colour.r, letter.colour.g, letter.colour.b, 255));
}

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// PopupOpener; whatever an opener needs must be fetched inside its body. Names have to stay
// unique, as the lookup stops at the first match and a second row of the same name could not be
// reached by name.
const PopupOpener kOpeners[] = {
    {"theme", false, [](GamePopupMgr& p) { p.fnThemePopup(); }},
    {"option", false, [](GamePopupMgr& p) { p.fnOptionPopupView(); }},
    {"language", false, [](GamePopupMgr& p) { p.fnGamePopupLanguageChange(); }},
    {"googleplay", false, [](GamePopupMgr& p) { p.fnGamePopupGooglePlay(); }},
    {"help", false, [](GamePopupMgr& p) { p.fnHelpPopupShow(true, false); }},
    {"cloudsave", false, [](GamePopupMgr& p) { p.fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_SAVE); }},
    {"cloudload", false, [](GamePopupMgr& p) { p.fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD_LOAD); }},
    {"puzzlelist", false, [](GamePopupMgr& p) { p.fnGamePopupPuzzleList(); }},
    {"levelguide", false, [](GamePopupMgr& p) { p.fnGamePopupLevelGuide(); }},
    {"treasurebox", false, [](GamePopupMgr& p) { p.fnGamePopupTreasureBox(); }},
    {"achievement", false, [](GamePopupMgr& p) { p.fnGamePopupAchievement(); }},
    {"roulette", false, [](GamePopupMgr& p) { p.fnGamePopupRoulette(); }},
    {"dailymission", false, [](GamePopupMgr& p) { p.fnGamePopupDailyMission(); }},
    {"dailymissionlist", false, [](GamePopupMgr& p) { p.fnGamePopupDailyMissionPuzzleList(); }},
    {"news", false, [](GamePopupMgr& p) { p.fnGamePopupNews(false); }},
    {"attendance", false, [](GamePopupMgr& p) { p.fnGamePopupAttendance(); }},
    {"shopfish", false, [](GamePopupMgr& p) { p.fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false); }},
    {"shopdeco", false, [](GamePopupMgr& p) { p.fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_DECO, false); }},
    {"shopevent", false, [](GamePopupMgr& p) { p.fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_EVENT, false); }},
    {"shopword", false,
     [](GamePopupMgr& p) { p.fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FIXED_TERM, false); }},
    {"review", false, [](GamePopupMgr& p) { p.fnGamePopupReview(); }},
    {"vipcoin", false, [](GamePopupMgr& p) { p.fnGamePopupVIPGetCoin(); }},
    {"completefish", false, [](GamePopupMgr& p) { p.fnGamePopupCreatureComplete(firstFish(), nullptr); }},
    {"completedeco", false, [](GamePopupMgr& p) { p.fnGamePopupCreatureComplete(nullptr, firstDeco()); }},
    {"levelup", false, [](GamePopupMgr& p) { p.fnGamePopupLevelUp(0, nullptr, nullptr, nullptr, levelUpTheme()); }},
    {"putback", false, [](GamePopupMgr& p) { p.fnGoToInvenPopupView(firstPlacedFish(), nullptr); }},
    {"gohome", true, [](GamePopupMgr& p) { p.fnGamePopupGoHome(); }},
    {"puzzlehelp", true, [](GamePopupMgr& p) { p.fnHelpPopupShow(true, true); }},
    {"dailymissionstart", false, [](GamePopupMgr& p) { p.fnGamePopupDailyMissionStart(); }},
    {"firstroulette", false, [](GamePopupMgr& p) { p.fnGamePopupFirstRoulette(); }},
    {"resultroulette", false, [](GamePopupMgr& p) { p.fnGamePopupPuzzleResultRoulette(); }},
    {"eventinfo", false, [](GamePopupMgr& p) { if (tagEVENTINFO* e = runningEvent()) p.fnGamePopupEventInfo(e); }},
    {"eventnew", false,
     [](GamePopupMgr& p) { if (tagEVENTINFO* e = runningEvent()) p.fnGamePopupNewFixedTermEventNotifiCation(e); }},
    {"eventfinish", false, [](GamePopupMgr& p) { if (runningEvent() != nullptr) p.fnGamePopupEventFinishNotice(); }},
    {"wordgoods", false, [](GamePopupMgr& p) { openWordGoods(p); }},
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and nothing is copied.
std::span<const PopupOpener> popupOpeners() { return kOpeners; }

const PopupOpener* findPopupOpener(std::string_view name) {
    // The whole text is compared, case included: "shop" does not find "shopfish", nor does "Theme"
    // find "theme".
    for (const PopupOpener& entry : kOpeners)
        if (name == entry.name) return &entry;
    return nullptr;
}

bool openPopup(std::string_view name) {
    const PopupOpener* entry = findPopupOpener(name);
    GamePopupMgr* popups = GamePopupMgr::sm_pGamePopupMgr;
    // Both are tested before the call, so an unknown name leaves the popups untouched.
    if (entry == nullptr || popups == nullptr) return false;
    entry->open(*popups);
    // True means the opener ran, not that a popup appeared: "eventinfo" without a running event
    // shows nothing and still gives true.
    return true;
}

}  // namespace hostsim
