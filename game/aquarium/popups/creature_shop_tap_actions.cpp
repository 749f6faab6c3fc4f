// The creature shop rows' effects after a decided tap.
#include "aquarium/popups/creature_shop_tap_actions.h"

#include <array>

#include "aquarium/popups/creature_shop_facts.h"
#include "base/text_format.h"
#include "core/game_button_mgr.h"
#include "core/game_sound.h"
#include "core/game_ui_mgr.h"
#include "data/aquarium_ownership.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/records/achievement_records.h"
#include "data/records/aquarium_records.h"
#include "engine/ui/button.h"
#include "guide/game_guide_mgr.h"
#include "guide/game_tutorial_mgr.h"
#include "popup/game_popup_mgr.h"
#include "popup/plain_popup.h"

namespace lumareef::creature_shop {

namespace {

// Carries out what the tap rules decided, by calling the shared popup, user, data, tutorial,
// guide, sound and UI managers. LiveTapQueries and the small getters supply the live answers a
// decision needs; afterwards openNotice, pay, changeStock and applyPlacement act on the
// TapDecision, Payment or StockPlacement they are given. Nothing here decides again whether a tap
// is allowed, so callers must pass on the rules' results unchanged. State lives in the managers
// and the stock cells, not in this code.
GamePopupMgr* popups() { return GamePopupMgr::getShareGamePopupMgr(); }
GameUserData* user() { return GameUserData::getShareGameUserData(); }
GameData* data() { return GameData::getShareGameData(); }

// A number wins over a theme title, and with neither the pattern is returned unformatted. A row
// needing 20 total clears with 12 made arrives here with the number 8.
std::string filled(int32_t textNumber, const std::optional<int32_t>& number,
                   const std::optional<int32_t>& themeTitle) {
    const std::string pattern = popupText(textNumber);
    if (number) return formatText(pattern, {*number});
    if (themeTitle) return formatText(pattern, {popupText(*themeTitle)});
    return pattern;
}

// A decision without lock details opens nothing. The puzzle stays null unless the lock names a
// kind to play, which the rules set only for locks on one puzzle kind's clears.
void openLockNotice(const TapDecision& d, tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    if (!d.lockNotice) return;
    const LockNotice& lock = *d.lockNotice;
    tagPUZZLEGAMEINFO* puzzle =
        lock.kindToPlay ? data()->fnFindPuzzleGameInfoAtIndex(eGAME_NAME(*lock.kindToPlay)) : nullptr;
    const std::string extra =
        lock.extraThemeTitle ? formatText(popupText(text::kThemeExtra), {popupText(*lock.extraThemeTitle)}) : "";
    popups()->fnGamePopupLockCreature(fish, deco, eAQUARIUM_COLOR_KIND(d.colour), eAQUARIUM_FISH_SIZE_KIND(d.size),
                                      popupText(lock.caption),
                                      filled(lock.message, lock.messageNumber, lock.messageThemeTitle), extra, puzzle);
}

using Opener = void (*)(const TapDecision&, tagAQUARIUMFISHDATA*, tagAQUARIUMDECODATA*);
struct NoticeOpener {
    ePOPUP_NUMBER popup;
    Opener open;
};
// Pairs each notice's popup number with the call that opens it, so a new notice needs only a new
// row. The lambdas capture nothing, which lets them convert to the plain Opener pointer.
constexpr std::array<NoticeOpener, 5> kNoticeOpeners{{
    {ePOPUP_NUMBER_LOCK_CREATURE, &openLockNotice},
    {ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT,
     [](const TapDecision&, tagAQUARIUMFISHDATA*, tagAQUARIUMDECODATA*) { popups()->fnGamePopupAquariumOverLimit(); }},
    {ePOPUP_NUMBER_LACK_OF_COIN,
     [](const TapDecision&, tagAQUARIUMFISHDATA*, tagAQUARIUMDECODATA*) { popups()->fnGamePopupLackOfCoin(); }},
    {ePOPUP_NUMBER_CREATURE_OVER_LIMIT,
     [](const TapDecision&, tagAQUARIUMFISHDATA*, tagAQUARIUMDECODATA*) { popups()->fnGamePopupCreatureOverLimit(); }},
    {ePOPUP_NUMBER_LACK_OF_EVENT_COIN,
     [](const TapDecision& d, tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
         // For a letter-priced fish the decision holds colour 3 and size 2, whatever the row's
         // sender was.
         popups()->fnGamePopupLackOfEventCoin(fish, deco, eAQUARIUM_COLOR_KIND(d.colour),
                                              eAQUARIUM_FISH_SIZE_KIND(d.size));
     }},
}};

}  // namespace

bool LiveTapQueries::tutorialAllows(int32_t step) {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM(step), false);
}

bool LiveTapQueries::guideAllowsTouch() {
    GameGuideMgr* guide = GameGuideMgr::getShareGameGuideMgr();
    // Must run before the kind is read: the touch may end the running guide, and the answer
    // depends on the guide left afterwards.
    guide->fnNotGuideTouch();
    return guide->m_eGuideKind == eGUIDE_KIND_NONE || guide->m_eGuideKind == eGUIDE_KIND_PLAY;
}

bool shopOnTop() { return popups()->fnGetTopPopupNumber() == kShopPopup; }
bool levelUpLock() { return popups()->getLevelUpLock(); }
bool tutorialFinished() {
    return GameTutorialMgr::getShareGameTutorialMgr()->fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false);
}

// Without a theme record the result is empty rather than 0; the tap rules then skip the room test,
// whereas a limit of 0 would refuse every fish.
std::optional<int32_t> themeFishLimit() {
    const tagAQUARIUMBGDATA* theme = data()->fnFindAquariumBGDataAtIndex(user()->getAquariumTheme());
    if (theme == nullptr) return std::nullopt;
    return theme->nFishLimit;
}

std::optional<int32_t> themeDecoLimit() {
    const tagAQUARIUMBGDATA* theme = data()->fnFindAquariumBGDataAtIndex(user()->getAquariumTheme());
    if (theme == nullptr) return std::nullopt;
    return theme->nDecoLimit;
}

// The popup numbers in the table differ, so at most one opener runs; a decision for the buy
// confirmation matches none and passes through silently.
void openNotice(const TapDecision& decision, tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    for (const NoticeOpener& opener : kNoticeOpeners)
        if (opener.popup == decision.popup) opener.open(decision, fish, deco);
}

// Does not look at payment.affordable; the caller must have settled that first. The price is
// handed over as it stands, not negated.
void pay(const Payment& payment) {
    switch (payment.currency) {
        case Currency::Coins: user()->fnCoinUpdate(payment.price, false); break;
        case Currency::EventCoins: user()->fnEventCoinUpdate(payment.price, false); break;
        case Currency::FixedTermCoins: user()->fnFixedTermEventCoinUpdate(payment.price, false); break;
    }
}

// No lower bound is applied, so the caller must know the cell holds at least n copies.
void fishToGoAquarium(tagAQUARIUMFISHDATA& fish, int size, int n) {
    if (tagAQUARIUMFISHCELL* cell = shopFishCell(fish, size)) changeStock(cell->nCount, -n);
}

// The stock changes before the ownership note, so that whatever counts again sees the new number.
void changeStock(int32_t& stock, int32_t delta) {
    stock += delta;
    noteOwnershipChange();
}

// Leaves stockChange and pressFeedback to the caller, and the stock must be changed before this
// call for the save to include it. After a refusal the other flags are all false, so nothing
// happens.
void applyPlacement(const StockPlacement& placement, bool decoration) {
    if (placement.save) {
        if (decoration) user()->fnAquariumDecoSave();
        else user()->fnAquariumFishSave();
    }
    if (placement.achievements) {
        data()->fnMarketAchievementUnlock(decoration ? eMARKET_ACHIEVEMENT_KIND_DECO_COUNT
                                                     : eMARKET_ACHIEVEMENT_KIND_FISH_COUNT);
        data()->fnMarketAchievementUnlock(decoration ? eMARKET_ACHIEVEMENT_KIND_DECO_KIND
                                                     : eMARKET_ACHIEVEMENT_KIND_FISH_KIND);
    }
    if (placement.closeShop) popups()->fnClosePopup(kShopPopup);
    if (placement.coinBarBack) GameUIMgr::getShareGameUIMgr()->fnCoinOrEventCoin(eCREATURE_SHOP_OPEN_NONE);
}

void buttonSound() { GameSound::getShareGameSound()->fnPlaySoundEffect("sound/Button", 0); }

// A sender that is not a Button turns into null in the cast and is handed on as null.
void pressFeedback(eng::Ref* sender, eng::ui::Widget::TouchEventType event, bool skip) {
    GameButtonMgr::getShareGameButtonMgr()->fnChildrenScale(dynamic_cast<eng::ui::Button*>(sender), event, skip,
                                                            nullptr);
}

}  // namespace lumareef::creature_shop
