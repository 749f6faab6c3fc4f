// GameUserData: the player's progress, kept as members and written through to the settings store at every change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/game_enums.h"
#include "base/aquarium_enums.h"
#include "data/coin_credit.h"
#include "data/records/owned_list.h"
#include "data/records/user_records.h"

namespace lumareef {

// What the start-up cloud comparison leaves to the hub. Restoring rebuilds the player records, which the
// comparison must not do to its own object: it returns, and the hub applies the rebuild afterwards.
enum class CloudCompareDecision {
    Settled,      // nothing left to apply: the exchange ended, or the local progress is being uploaded
    Restore,      // the text is in the store: rebuild the records and go on with the start-up
    RestoreLate,  // the text is in the store but the start-up has moved on: rebuild through the reload path
};

}  // namespace lumareef

// Final: it has virtual accessors but, by design, no virtual destructor.
class GameUserData final {
public:
    // Builds the instance from the store on first use.
    // Inline: the frame asks for it inside its loops.
    static GameUserData* getShareGameUserData() {
        return sm_pGameUserData != nullptr ? sm_pGameUserData : createShareGameUserData();
    }
    static GameUserData* createShareGameUserData();
    // Frees the instance, if any; the next getShareGameUserData() builds a fresh one from the store.
    static void fnClassDestroy();
    static GameUserData* sm_pGameUserData;

    GameUserData();
    ~GameUserData();
    GameUserData(const GameUserData&) = delete;
    GameUserData& operator=(const GameUserData&) = delete;

    // --- construction steps ---
    void fnGameClearDataRead();
    void fnAquariumFishLoad();
    void fnAquariumDecoLoad();
    void fnUserDataFirstSetting();
    // Builds the goods from "WordEventGoods"; bad items of a damaged text are skipped and logged.
    void fnWordEventGoodsLoad();

    // --- accessor pairs: they change the member only, never the store ---
    virtual int getCoinCount() const { return m_nCoinCount; }
    virtual void setCoinCount(int value) { m_nCoinCount = value; }
    virtual int getCumulativeCoins() const { return m_nCumulativeCoins; }
    virtual void setCumulativeCoins(int value) { m_nCumulativeCoins = value; }
    virtual eAQUARIUM_THEME getAquariumTheme() const { return m_eAquariumTheme; }
    virtual void setAquariumTheme(eAQUARIUM_THEME value) { m_eAquariumTheme = value; }
    virtual bool getAttence() const { return m_bAttence; }
    virtual void setAttence(bool value) { m_bAttence = value; }
    virtual int getAttenceGift() const { return m_nAttenceGift; }
    virtual void setAttenceGift(int value) { m_nAttenceGift = value; }
    virtual bool getReview() const { return m_bReview; }
    virtual void setReview(bool value) { m_bReview = value; }
    virtual int getFoodCount() const { return m_nFoodCount; }
    virtual void setFoodCount(int value) { m_nFoodCount = value; }
    virtual int getTreasureBox() const { return m_nTreasureBox; }
    virtual void setTreasureBox(int value) { m_nTreasureBox = value; }
    virtual int getTreasureBoxOpenCount() const { return m_nTreasureBoxOpenCount; }
    virtual void setTreasureBoxOpenCount(int value) { m_nTreasureBoxOpenCount = value; }
    virtual bool getFirstStart() const { return m_bFirstStart; }
    virtual void setFirstStart(bool value) { m_bFirstStart = value; }
    virtual bool getTreasureBoxNotOpen() const { return m_bTreasureBoxNotOpen; }
    virtual void setTreasureBoxNotOpen(bool value) { m_bTreasureBoxNotOpen = value; }
    virtual bool getVIPDailyReward() const { return m_bVIPDailyReward; }
    virtual void setVIPDailyReward(bool value) { m_bVIPDailyReward = value; }
    virtual int getDecoAdditionalEXP() const { return m_nDecoAdditionalEXP; }
    virtual void setDecoAdditionalEXP(int value) { m_nDecoAdditionalEXP = value; }
    virtual int getEventCoin() const { return m_nEventCoin; }
    virtual void setEventCoin(int value) { m_nEventCoin = value; }
    virtual bool getDailyRouletteFree() const { return m_bDailyRouletteFree; }
    virtual void setDailyRouletteFree(bool value) { m_bDailyRouletteFree = value; }
    virtual std::string getCreatureDisCountDay() const { return m_strCreatureDisCountDay; }
    virtual void setCreatureDisCountDay(std::string value) { m_strCreatureDisCountDay = std::move(value); }
    virtual bool getCreatureShopEventTapRedDot() const { return m_bCreatureShopEventTapRedDot; }
    virtual void setCreatureShopEventTapRedDot(bool value) { m_bCreatureShopEventTapRedDot = value; }
    virtual bool getFirstRoulettePopupShow() const { return m_bFirstRoulettePopupShow; }
    virtual void setFirstRoulettePopupShow(bool value) { m_bFirstRoulettePopupShow = value; }
    virtual bool getRouletteADSFree() const { return m_bRouletteADSFree; }
    virtual void setRouletteADSFree(bool value) { m_bRouletteADSFree = value; }
    virtual int getNewsVersion() const { return m_nNewsVersion; }
    virtual void setNewsVersion(int value) { m_nNewsVersion = value; }
    virtual int getNewsVersionStart() const { return m_nNewsVersionStart; }
    virtual void setNewsVersionStart(int value) { m_nNewsVersionStart = value; }
    virtual bool getColorBlindness() const { return m_bColorBlindness; }
    virtual void setColorBlindness(bool value) { m_bColorBlindness = value; }
    virtual int getGoHomeCount() const { return m_nGoHomeCount; }
    virtual void setGoHomeCount(int value) { m_nGoHomeCount = value; }
    virtual bool getRouletteFirstOpen() const { return m_bRouletteFirstOpen; }
    virtual void setRouletteFirstOpen(bool value) { m_bRouletteFirstOpen = value; }
    virtual bool getAquariumRouletteAction() const { return m_bAquariumRouletteAction; }
    virtual void setAquariumRouletteAction(bool value) { m_bAquariumRouletteAction = value; }
    virtual int getDailyMissionUpdateTime() const { return m_nDailyMissionUpdateTime; }
    virtual void setDailyMissionUpdateTime(int value) { m_nDailyMissionUpdateTime = value; }
    virtual int getDailyMissionAllClearCount() const { return m_nDailyMissionAllClearCount; }
    virtual void setDailyMissionAllClearCount(int value) { m_nDailyMissionAllClearCount = value; }
    virtual bool getGoAquariumOnce() const { return m_bGoAquariumOnce; }
    virtual void setGoAquariumOnce(bool value) { m_bGoAquariumOnce = value; }
    virtual int getFixedTermEventCoin() const { return m_nFixedTermEventCoin; }
    virtual void setFixedTermEventCoin(int value) { m_nFixedTermEventCoin = value; }
    virtual int getFixedTermEventVersion() const { return m_nFixedTermEventVersion; }
    virtual void setFixedTermEventVersion(int value) { m_nFixedTermEventVersion = value; }
    virtual std::string getBeforeEventWord() const { return m_strBeforeEventWord; }
    virtual void setBeforeEventWord(std::string value) { m_strBeforeEventWord = std::move(value); }

    // --- clear table ---
    void fnGameClearDataSave();
    void fnGameClearDataDestroy();
    void fnGameClearCountUpdate(eGAME_NAME game);
    void fnGameClearADSCountUpdate(eGAME_NAME game);
    int fnGetGameClearCount(eGAME_NAME game);
    int fnGetGameClearADSCount(eGAME_NAME game);
    int fnGetTotalGameClearADSCount();
    int fnGetGameClearAllCount();
    int fnGetGameClearAddCount(std::vector<int> games);
    void fnOpenPuzzleAtCoin(eGAME_NAME game);
    void fnOpenPuzzleAtADS(eGAME_NAME game);
    bool fnPuzzleGameOpenAtCoin(eGAME_NAME game);
    bool fnPuzzleGameOpenAtADS(eGAME_NAME game);
    const lumareef::OwnedList<tagGAME_CLEAR_DATA>& fnGetGameClearData() const { return m_vecGameClearData; }

    // --- currencies and experience ---
    // A credit is told to the coin-credit listener with its source.
    void fnCoinUpdate(int n, bool add, lumareef::CoinSource source = lumareef::CoinSource::Other);
    void fnEventCoinUpdate(int n, bool add);
    void fnFixedTermEventCoinUpdate(int n, bool add);
    bool fnCoinDecreaseCheck(int n) const;
    bool fnEventCoinDecreaseCheck(int n) const;
    bool fnFixedTermEventDecreaseChcek(int n) const;
    void fnCumulativeCoinsAdd(int n);
    void fnGetCumulativeCoins();
    void fnDecoAdditionalEXP(int n);

    // --- timers and days ---
    void fnSetLastFeedTimer();
    void fnLastFoodTimerSave();
    int fnFoodBtnTimer() const;
    bool fnTreasureBoxTimeCheck() const;
    void fnTreasureBoxUpdate(bool opened);
    void fnGiftAttence();
    void fnAttendanceDayUpdate();
    void fnVIPDailyRewardDayUpdate();
    void fnAquariumComeBackCount();
    void fnGoHomeCountUpgrade();

    // --- options and flags ---
    void fnSetSoundOnOff(bool on);
    void fnSetBGMOnOff(bool on);
    void fnSetNoticeOnOff(bool on);
    void fnLowSpecificationOnOff(bool on);
    void fnColorBlindness(bool on);
    void fnAuariumThemeChange(eAQUARIUM_THEME theme);
    void fnReviewView();
    void setGoogleLogin(bool on);
    void fnDailyRouletteFreeUse();
    void fnDailyRouletteCountUp();
    void fnRouletteADSFreeUse();
    void fnFirstRoulettePopupWatch();
    void fnRouletteFirstOpenUpdate();
    void fnAquariumRouletteActionUpdate();
    void fnNewsVersionUpdate(int version);
    void fnNewsVersionStartUpdate(int version);
    void fnGoAquariumOnceUpate();
    void fnCreatureShopEventTapRedDotUpdate();
    void fnBeforeDisCountCreatureSameCheck(int year, int month, int day);
    void fnAquariumFishSave();
    void fnAquariumDecoSave();

    // --- new-item red dots (game_user_data_red_dots.cpp): one family each of fish, decorations, puzzle kinds and
    // themes. Init builds the list and applies the stored states; Open marks an item shown available (state 0
    // becomes 1) and binds the slot's dot sprite; Touch marks it looked at (state 2); ImgInit forgets the sprites.
    void fnNewOpenRedDotAtFishInit();
    void fnNewOpenRedDotAtFishSave();
    void fnNewOpenRedDotAtFishImgInit();
    void fnNewOpenRedDotAtFishOpen(tagAQUARIUMFISHDATA* fish, eng::Sprite* dot);
    void fnNewOpenRedDotAtFishTouch(tagAQUARIUMFISHDATA* fish, bool hideDot);
    bool fnNewOpenRedDotAtFishMoreThenOneOpen();

    void fnNewOpenRedDotAtDecoInit();
    void fnNewOpenRedDotAtDecoSave();
    void fnNewOpenRedDotAtDecoImgInit();
    void fnNewOpenRedDotAtDecoOpen(tagAQUARIUMDECODATA* deco, eng::Sprite* dot);
    void fnNewOpenRedDotAtDecoTouch(tagAQUARIUMDECODATA* deco, bool hideDot);
    bool fnNewOpenRedDotAtDecoMoreThenOneOpen();

    void fnNewOpenRedDotAtGameInit();
    void fnNewOpenRedDotAtGameSave();
    void fnNewOpenRedDotAtGameImgInit();
    void fnNewOpenRedDotAtGameOpen(tagPUZZLEGAMEINFO* game, eng::Sprite* dot);
    // Does nothing until the tutorial is finished.
    void fnNewOpenRedDotAtGameTouch(tagPUZZLEGAMEINFO* game, bool hideDot);
    bool fnNewOpenRedDotAtGameMoreThenOneOpen();

    void fnNewOpenRedDotAtThemeInit();
    void fnNewOpenRedDotAtThemeSave();
    void fnNewOpenRedDotAtThemeImgInit();
    // Also called without a sprite when a level-up reaches the theme's level.
    void fnNewOpenRedDotAtThemeOpen(tagAQUARIUMBGDATA* theme, eng::Sprite* dot);
    // Always hides a bound dot.
    void fnNewOpenRedDotAtThemeTouch(tagAQUARIUMBGDATA* theme);
    // Builds the list first when it is empty.
    bool fnNewOpenRedDotAtThemeMoreThenOneOpen();

    const lumareef::OwnedList<tagNEWOPENREDDOTFISH>& fnGetRedDotFish() const { return m_vecRedDotFish; }
    const lumareef::OwnedList<tagNEWOPENREDDOTDECO>& fnGetRedDotDeco() const { return m_vecRedDotDeco; }
    const lumareef::OwnedList<tagNEWOPENREDDOTGAME>& fnGetRedDotGame() const { return m_vecRedDotGame; }
    const lumareef::OwnedList<tagNEWOPENREDDOTTHEME>& fnGetRedDotTheme() const { return m_vecRedDotTheme; }

    // --- daily missions (game_user_data_daily_mission.cpp) ---
    // New missions are due: more than a day since the board was built, or another local day of the month.
    bool fnDailyMissionInit();
    void fnDailyMissionSettingTime();
    // Discards the stored board, so that new missions are due.
    void fnDailyMissionADSInit();
    void fnDailyMissionAllClearCountUpdate();
    void fnDailyMissionSave(std::string text);
    // Restores the stored board, or builds a new one when `renew` or nothing is stored.
    void fnDailyMissionLoad(bool renew);

    // --- word-event letters and the fixed-term event (game_user_data_word_event.cpp) ---
    // Appends the 36 goods "A".."Z", "0".."9" with count 0.
    void fnWordEventGoodsInit();
    void fnWordEventGoodsSave();
    // Adds delta to the letter's count (never below 0); a gain also makes it the last letter given.
    void fnWordEventGoodUpdate(std::string letter, int delta);
    int fnGetWordEventWordCount(std::string letter);
    // Whether the letters held pay the price; a letter listed in several entries needs their sum. Never for an
    // empty price.
    bool fnBuyWordEventCreatureCheck(std::vector<tagWORDINFO*> price);
    // Takes what the price needs of each letter; the caller has checked it first.
    void fnBuyWordEventCreature(std::vector<tagWORDINFO*> price);
    // All letters held; 0 while the goods are not built (it does not load them).
    int fnGetWordTotalCount() const;
    // Gives n letters for a coin offer, each from a letter held most often.
    void fnWordBuyCoinUpdate(int n);
    // Starts a new fixed-term event: its coins, letters and letter order start again.
    void fnFixedTermEventVersionUpdate(int version);
    const lumareef::OwnedList<tagWORDEVENTGOODS>& fnGetWordEventGoods() const { return m_vecWordEventGoods; }

    // --- cloud-save text (game_user_data_cloud.cpp) ---
    // The player's progress as one line of text for the games service's cloud save.
    std::string fnCloudDataSave();
    // Writes what a received text holds into the settings store, never the members; null does nothing.
    void fnCloudDataRead(const char* text);
    // The start-up decision on a cloud text; it uploads or reads, and leaves any rebuild to the hub.
    lumareef::CloudCompareDecision fnCloudDataCompare(const char* text);

private:
    void fnFirstStartSettingWrite();
    void fnLaterStartNewDay();
    void fnLaterStartLoad();
    void fnSendSoundStateToHost() const;
    // The first record of the game; null for none. Reads the table first when it is empty and `readIfEmpty`.
    tagGAME_CLEAR_DATA* fnFindClearRecord(eGAME_NAME game, bool readIfEmpty);

    lumareef::OwnedList<tagGAME_CLEAR_DATA> m_vecGameClearData;
    lumareef::OwnedList<tagNEWOPENREDDOTFISH> m_vecRedDotFish;
    lumareef::OwnedList<tagNEWOPENREDDOTDECO> m_vecRedDotDeco;
    lumareef::OwnedList<tagNEWOPENREDDOTGAME> m_vecRedDotGame;
    lumareef::OwnedList<tagNEWOPENREDDOTTHEME> m_vecRedDotTheme;

public:
    // The five switches are read directly; they change only through the switch operations.
    bool m_bSound = true;
    bool m_bNotice = true;
    bool m_bBGM = true;
    bool m_bLowSpecification = false;

private:
    int m_nCoinCount = 0;
    int m_nCumulativeCoins = 0;
    eAQUARIUM_THEME m_eAquariumTheme = eAQUARIUM_THEME(0);

public:
    bool m_bGoogle = false;  // games-service sign-in wanted

private:
    bool m_bAttence = false;  // attendance gift due; not stored
    int m_nAttenceGift = 0;
    bool m_bReview = false;
    int m_nLastFoodTimer = 0;  // seconds since the epoch, for the current theme
    int m_nFoodCount = 0;
    int m_nAquariumComBackCount = 0;  // counted up to 3
    int m_nTreasureBox = 0;           // treasure-box wait start, seconds since the epoch
    int m_nTreasureBoxOpenCount = 0;
    bool m_bFirstStart = false;         // "UserFirstSetting" as read at construction
    bool m_bTreasureBoxNotOpen = true;  // not stored
    bool m_bVIPDailyReward = false;     // not stored
    int m_nDecoAdditionalEXP = 0;
    int m_nEventCoin = 0;
    bool m_bDailyRouletteFree = false;  // today's free spin used
    std::string m_strCreatureDisCountDay;
    bool m_bCreatureShopEventTapRedDot = false;
    int m_nDailyRoulettePlayCount = 0;
    bool m_bFirstRoulettePopupShow = false;
    bool m_bRouletteADSFree = true;  // the offer spin is still available today
    int m_nNewsVersion = 0;
    int m_nNewsVersionStart = 0;
    bool m_bColorBlindness = false;
    int m_nGoHomeCount = 0;
    bool m_bRouletteFirstOpen = false;
    bool m_bAquariumRouletteAction = true;
    int m_nDailyMissionUpdateTime = 0;
    int m_nDailyMissionAllClearCount = 0;
    bool m_bGoAquariumOnce = false;
    int m_nFixedTermEventCoin = 0;
    int m_nFixedTermEventVersion = 0;
    std::string m_strBeforeEventWord;
    lumareef::OwnedList<tagWORDEVENTGOODS> m_vecWordEventGoods;
};
