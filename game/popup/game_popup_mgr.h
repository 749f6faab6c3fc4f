// GamePopupMgr: the layer that owns every popup, the stack of open kinds, one opener per kind and the close rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/aquarium_enums.h"
#include "base/game_enums.h"
#include "engine/scene.h"
#include "engine/types.h"
#include "guide/tutorial_numbers.h"
#include "popup/popup_numbers.h"

struct tagEVENTINFO;
struct tagPUZZLEGAMEINFO;
struct tagAQUARIUMFISHDATA;
struct tagAQUARIUMDECODATA;
struct tagAQUARIUMBGDATA;
class FishBase;
class DecoBase;
class GamePopupBase;

namespace lumareef {

// What an opener does to its popup right before it is shown and right after.
struct NoPopupFill {
    void operator()(GamePopupBase*) const {}
};
template <class Before = NoPopupFill, class After = NoPopupFill>
struct PopupFill {
    Before before;
    After after;
};
template <class Fill>
PopupFill<Fill> fillBefore(Fill fill) {
    return {fill, {}};
}
template <class Fill>
PopupFill<NoPopupFill, Fill> fillAfter(Fill fill) {
    return {{}, fill};
}

}  // namespace lumareef

class GamePopupMgr : public eng::Layer {
public:
    // Creates the manager on first use. It keeps itself alive; the hub adds it as its child at z-order 2000.
    // Inline: the frame asks for it inside its loops.
    static GamePopupMgr* getShareGamePopupMgr() {
        return sm_pGamePopupMgr != nullptr ? sm_pGamePopupMgr : createShareGamePopupMgr();
    }
    static GamePopupMgr* createShareGamePopupMgr();
    static GamePopupMgr* sm_pGamePopupMgr;

    // Loads the six popup sprite sheets, which stay loaded for the whole run.
    bool init() override;
    ~GamePopupMgr() override;

    // While set, most buttons of the aquarium, its panel and the popups ignore touches.
    virtual bool getLevelUpLock() const { return m_bLevelUpLock; }
    virtual void setLevelUpLock(bool on) { m_bLevelUpLock = on; }

    // Open kinds, bottom first; the last is the top popup. A kind may stand in it more than once.
    const std::vector<ePOPUP_NUMBER>& getPopupStack() const { return m_vecPopupStack; }
    // The top popup's kind; ePOPUP_NUMBER_NONE when none is open.
    ePOPUP_NUMBER fnGetTopPopupNumber() const {
        return m_vecPopupStack.empty() ? ePOPUP_NUMBER_NONE : m_vecPopupStack.back();
    }
    // The live object of a kind (shown, closing or kept hidden); null when there is none.
    // Inline up to the empty slot: the frame asks for many kinds, mostly ones not built.
    GamePopupBase* fnGetPopup(ePOPUP_NUMBER kind) const {
        if (int(kind) < 0 || int(kind) > lumareef::kLastPopupNumber || m_arrPopup[static_cast<size_t>(kind)] == nullptr)
            return nullptr;
        return fnGetBuiltPopup(kind);
    }
    // Every kind an opener was asked for, in order, whether or not it opened.
    const std::vector<ePOPUP_NUMBER>& fnGetRequestedPopups() const { return m_vecRequested; }
    // Frames until the games-service popup is refreshed; -1 when no refresh waits.
    int getGooglePlayUpdateCount() const { return m_nGooglePlayUpdateCount; }
    // Whether a level-up waits for the stack to empty.
    bool fnLevelUpPending() const { return m_pLevelUpTheme != nullptr; }

    // --- openers: each opens its kind unless the kind is on top already (and as its own rules say) ---
    void fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE type, std::string title, std::string text, std::string image);
    void fnHelpPopupShow(bool show, bool secondPage);
    void fnOneBtnMessagePopupShow(std::string title, std::string text, float curtainOpacity, bool slideIn,
                                  bool withClose);
    void fnThemePopup();
    // Refreshes the open theme popup on that theme.
    void fnThemePopupUpdate(eAQUARIUM_THEME theme);
    void fnOptionPopupView();
    void fnGoToInvenPopupView(FishBase* fish, DecoBase* deco);
    void fnGamePopupAquariumOverLimit();
    void fnGamePopupCreatureComplete(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco);
    void fnGamePopupLackOfCoin();
    void fnGamePopupLanguageChange();
    void fnGamePopupGooglePlay();
    void fnGamePopupAttendance();
    void fnGamePopupExit();
    void fnGamePopupTextPopup(std::string title, std::string text);
    // Stores the level-up as pending and opens it when it can.
    bool fnGamePopupLevelUp(int coins, tagPUZZLEGAMEINFO* puzzle, tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                            tagAQUARIUMBGDATA* theme);
    // Opens the pending level-up when the stack is empty; whether the level-up popup is (or stays) up.
    bool fnGamePopupLevelUpOpen();
    void fnGamePopupCongrats(std::string text, bool countdown);
    void fnGamePopupReview();
    void fnGamePopupOpinion();
    void fnGamePopupTutorialSkip();
    void fnGamePopupLockPuzzleGame(std::string image, std::string title, std::string message, std::string extra,
                                   tagPUZZLEGAMEINFO* puzzle);
    void fnGamePopupThemeUnlockInfo(tagAQUARIUMBGDATA* theme);
    void fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN tab, bool flag);
    void fnGamePopupAquariumFishInven(tagAQUARIUMFISHDATA* fish, bool flag);
    void fnGamePopupAquariumDecoInven(tagAQUARIUMDECODATA* deco, bool flag);
    // Scrolls the open creature shop to one creature; opens nothing.
    void fnGamePopupAquariumCreatureListScrollMove(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco);
    void fnGamePopupPuzzleList();
    void fnGamePopupLevelGuide();
    void fnGamePopupTreasureBox();
    void fnGamePopupTreasureBoxResult(int coins);
    void fnGamePopupAchievement();
    void fnGamePopupHardPuzzle(eGAME_NAME kind, int stage);
    void fnGamePopupEndofExperience(std::string image, std::string title, std::string message, std::string extra,
                                    tagPUZZLEGAMEINFO* puzzle);
    void fnGamePopupGoHome();
    void fnGamePopupLockCreature(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour,
                                 eAQUARIUM_FISH_SIZE_KIND size, std::string title, std::string message,
                                 std::string extra, tagPUZZLEGAMEINFO* puzzle);
    void fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD mode);
    void fnGamePopupTerms();
    void fnGamePopupVIPGetCoin();
    void fnGamePopupCreatureOverLimit();
    void fnGamePopupRoulette();
    void fnGamePopupLackOfEventCoin(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco, eAQUARIUM_COLOR_KIND colour,
                                    eAQUARIUM_FISH_SIZE_KIND size);
    void fnGamePopupFirstRoulette();
    void fnGamePopupNews(bool flag);
    // True exactly when the after-stage roulette opened.
    bool fnGamePopupPuzzleResultRoulette();
    void fnGamePopupEventInfo(tagEVENTINFO* event);
    void fnGamePopupDailyMissionPuzzleList();
    void fnGamePopupDailyMission();
    void fnGamePopupDailyMissionStart();
    void fnGamePopupNewFixedTermEventNotifiCation(tagEVENTINFO* event);
    void fnGamePopupGetWordGoods(std::string word, eng::Color4B colour);
    void fnGamePopupEventFinishNotice();
    void fnGamePopupLackOfWord();
    void fnGamePopupBuyCreature(FishBase* fish, DecoBase* deco);
    // Brings the puzzle list, the creature shop and the theme popup up to date, building each hidden when missing.
    void fnAquariumRedDotUpdate();

    // --- the aquarium-entry chain (game_popup_mgr_chain.cpp): each popup opens when the one before it closes ---
    // The first due popup on arriving in the aquarium; after the offline coins have flown in, only the daily gift
    // or the attendance.
    void fnEntryChainStart(bool afterOfflineCoins);
    // Hides the feed button, then shows it again 0.5 s later.
    void fnQuestGuideDelayStart();
    void fnQuestGuideStart();
    bool getRouletteFromChain() const { return m_bRouletteFromChain; }
    bool getChainRunning() const { return m_bChainRunning; }
    bool getAttendanceClosed() const { return m_bAttendanceClosed; }

    // --- closing, back key, outside touches, rewards, ticks ---
    // Closes the lowest stack entry of the kind; a kind not on the stack only re-runs the z-order pass.
    void fnClosePopup(ePOPUP_NUMBER kind);
    // Closes every open popup, bottom first; no z-order pass follows.
    void fnAllClosePopup();
    // False when no popup is open; the hub then handles the key.
    bool fnBackKey();
    // The touch location in world coordinates; closes the top popup when it lies outside its frame.
    void fnOutSideTocuhClose(eng::Vec2 point);
    // A reward offer accepted in the popup of that kind has been delivered.
    void fnCompleteWatchRewardADS(ePOPUP_NUMBER kind);
    void fnTick(float dt);
    // true hides the curtains of all shown popups, false shows them.
    void fnCurtainUse(bool hide);
    // A sign-in change: the games-service popup is refreshed five ticks later.
    void fnGamePopupGooglePlayUpdateCount();
    void fnGamePopupGooglePlayUpdate();

    // --- lifetime ---
    // Empties the stack and destroys every popup object. It also forgets the pending level-up, whose records
    // a content reload would free.
    void fnPopupDestroy();
    // Destroys the kind's object; unless forced, not while a reward for it waits; unless keepStack, also
    // erases the kind from the stack.
    void fnReleasePopup(ePOPUP_NUMBER kind, bool force, bool keepStack);
    // Orders the open popups by stack position and makes the top one alone touchable.
    void fnZOrderValue();
    // Destroys the creature shop's object; the stack is not touched.
    void fnCreatureListRelease();
    void fnTutorialPopupSetting(eTUTORIAL_NUM /*step*/) {}
    // The centre of the screen.
    static eng::Vec2 fnGetFishPosition();
    void fnDrawCallGlobalZOrerChange(eng::Node* node);

    const char* typeName() const override { return "GamePopupMgr"; }

private:
    // --- the common opening procedure (game_popup_mgr_openers.cpp) ---
    // The opener of a kind: records the request, then opens the kind unless it is on top already or `allowed`
    // (the kind's own precondition) is false. The shown popup, or null.
    template <class Popup, class Fill = lumareef::PopupFill<>>
    Popup* fnShowPopup(ePOPUP_NUMBER kind, Fill fill = {}, bool allowed = true);
    // Records the request; false when the kind is on top already and must not open again.
    bool fnAskToOpen(ePOPUP_NUMBER kind);
    bool fnIsTopPopup(ePOPUP_NUMBER kind) const { return fnGetTopPopupNumber() == kind; }
    // The live object of the kind, built when missing (always anew for rebuilt kinds); null when it cannot
    // open now: it has nothing to show, or its close animation runs.
    GamePopupBase* fnPreparePopup(ePOPUP_NUMBER kind);
    // Prepares, fills before, shows, fills after, pushes and orders; the shown popup, or null.
    template <class Popup, class Fill = lumareef::PopupFill<>>
    Popup* fnOpenPopup(ePOPUP_NUMBER kind, Fill fill = {});
    void fnPushPopup(ePOPUP_NUMBER kind);
    void fnRequest(ePOPUP_NUMBER kind) { m_vecRequested.push_back(kind); }

    // --- closing (game_popup_mgr_close.cpp) ---
    // Closes one entry of the kind by the kind's close rule: its lowest or its top entry.
    void fnCloseEntry(ePOPUP_NUMBER kind, bool topEntry);
    void fnCloseOutside(ePOPUP_NUMBER kind);
    // Removes the lowest or the highest entry of the kind; false when there is none.
    bool fnEraseEntry(ePOPUP_NUMBER kind, bool highest);
    // The close of a kind whose close continues the aquarium-entry chain.
    void fnEntryChainClose(ePOPUP_NUMBER kind, bool topEntry);
    void fnEntryChainCloseVIPGetCoin(bool topEntry);
    void fnEntryChainCloseAttendance(bool topEntry);
    void fnEntryChainCloseRoulette(bool topEntry);
    // The event information's close step after the missions (also the daily-mission choice's close).
    void fnEntryChainCloseWithoutMissions(ePOPUP_NUMBER kind, bool topEntry);
    // What follows when the event information has nothing to show.
    void fnEntryChainPastEventInfo(tagEVENTINFO* event);
    // The feed button's return, the greeting on the first end in the run, and one guide.
    void fnEntryChainEnd();
    void fnEntryChainGuideChoice();
    // The event ends within a day, or within two once the attendance has closed in this run.
    bool fnEventEndsSoon(const tagEVENTINFO* event) const;

    // --- objects ---
    GamePopupBase* fnGetBuiltPopup(ePOPUP_NUMBER kind) const;
    // Every slot is filled here and emptied in fnRemovePopupObject, so that m_nBuiltKinds stays true.
    void fnKeepPopupObject(ePOPUP_NUMBER kind, GamePopupBase* popup);
    void fnRemovePopupObject(ePOPUP_NUMBER kind);
    bool fnIsShown(ePOPUP_NUMBER kind) const;
    template <class Popup>
    Popup* fnPopupAs(ePOPUP_NUMBER kind) const;
    // The level-up pending for an empty stack (a content record pointer each; the theme marks it pending).
    void fnClearPendingLevelUp();

    std::vector<ePOPUP_NUMBER> m_vecPopupStack;
    std::array<GamePopupBase*, lumareef::kLastPopupNumber + 1> m_arrPopup{};  // by kind; the tree owns them
    // Bit k set while slot k holds a popup: the curtain, switched every frame, visits only those.
    uint64_t m_nBuiltKinds = 0;
    static_assert(lumareef::kLastPopupNumber < 64);
    int m_nLevelUpCoins = 0;
    tagPUZZLEGAMEINFO* m_pLevelUpPuzzle = nullptr;
    tagAQUARIUMFISHDATA* m_pLevelUpFish = nullptr;
    tagAQUARIUMDECODATA* m_pLevelUpDeco = nullptr;
    tagAQUARIUMBGDATA* m_pLevelUpTheme = nullptr;
    int m_nNumberLinkNoticeStage = 0;   // the stage whose not-all-filled notice was shown last
    int m_nGooglePlayUpdateCount = -1;  // manager ticks
    bool m_bLevelUpLock = false;
    bool m_bRouletteFromChain = false;  // the attendance's close handed over to the roulette
    bool m_bChainRunning = false;       // the attendance's close handed over to the roulette or the event
    bool m_bAttendanceClosed = false;   // once in the run; widens "the event ends soon" to two days
    std::vector<ePOPUP_NUMBER> m_vecRequested;
};

template <class Popup>
Popup* GamePopupMgr::fnPopupAs(ePOPUP_NUMBER kind) const {
    return dynamic_cast<Popup*>(fnGetPopup(kind));
}
