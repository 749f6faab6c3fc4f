// GamePopupMgr: the openers note what was asked for; no popup class can be built yet, so the stack stays empty.
#include "popup/game_popup_mgr.h"

#include <algorithm>
#include <cstdio>

#include "core/game_image_mgr.h"
#include "core/game_math.h"
#include "engine/director.h"
#include "engine/ref.h"

GamePopupMgr* GamePopupMgr::sm_pGamePopupMgr = nullptr;

GamePopupMgr* GamePopupMgr::getShareGamePopupMgr() {
    if (sm_pGamePopupMgr == nullptr) {
        sm_pGamePopupMgr = eng::createAutoreleased<GamePopupMgr>();
        sm_pGamePopupMgr->retain();  // the singleton outlives any parent it is given
    }
    return sm_pGamePopupMgr;
}

bool GamePopupMgr::init() {
    if (!eng::Layer::init()) return false;
    setAnchorPoint(eng::Vec2(0.f, 0.f));
    setPosition(eng::Vec2(0.f, 0.f));
    // The popup sprite sheets stay loaded for the whole run.
    for (int sheet = 1; sheet <= 6; ++sheet) {
        char plist[64];
        char texture[64];
        std::snprintf(plist, sizeof plist, "img/popup/plist/popup_%02d.plist", sheet);
        std::snprintf(texture, sizeof texture, "img/popup/plist/popup_%02d.png", sheet);
        GameImageMgr::getShareGameImageMgr()->fnImageFileReadPlist(plist, texture);
    }
    return true;
}

ePOPUP_NUMBER GamePopupMgr::fnGetTopPopupNumber() const {
    return m_vecPopupStack.empty() ? ePOPUP_NUMBER_NONE : m_vecPopupStack.back();
}

// --- openers ---

void GamePopupMgr::fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE /*type*/, std::string /*title*/, std::string /*text*/,
                                     std::string /*image*/) {
    fnRequest(ePOPUP_NUMBER_IMG_POPUP_BOX);
}
void GamePopupMgr::fnOneBtnMessagePopupShow(std::string /*title*/, std::string /*text*/, float /*curtainOpacity*/,
                                            bool /*slideIn*/, bool /*withClose*/) {
    fnRequest(ePOPUP_NUMBER_MESSAGE_BOX);
}
void GamePopupMgr::fnGamePopupLackOfCoin() { fnRequest(ePOPUP_NUMBER_LACK_OF_COIN); }
void GamePopupMgr::fnGamePopupGooglePlay() { fnRequest(ePOPUP_NUMBER_GOOGLE_PLAY); }
// Refreshes the games-service popup when it is open; it never is yet.
void GamePopupMgr::fnGamePopupGooglePlayUpdateCount() {}
void GamePopupMgr::fnGamePopupAttendance() { fnRequest(ePOPUP_NUMBER_ATTENDANCE); }
void GamePopupMgr::fnGamePopupExit() { fnRequest(ePOPUP_NUMBER_EXIT); }
void GamePopupMgr::fnGamePopupTextPopup(std::string /*title*/, std::string /*text*/) {
    fnRequest(ePOPUP_NUMBER_TEXT_POPUP);
}
bool GamePopupMgr::fnGamePopupLevelUp(int /*level*/, tagPUZZLEGAMEINFO* /*puzzle*/, tagAQUARIUMFISHDATA* /*fish*/,
                                      tagAQUARIUMDECODATA* /*deco*/, tagAQUARIUMBGDATA* /*theme*/) {
    fnRequest(ePOPUP_NUMBER_LEVEL_UP);
    return false;
}
bool GamePopupMgr::fnGamePopupLevelUpOpen() { return false; }
void GamePopupMgr::fnGamePopupCongrats(std::string /*text*/, bool /*countdown*/) { fnRequest(ePOPUP_NUMBER_CONGRATS); }
void GamePopupMgr::fnGamePopupLockPuzzleGame(std::string /*image*/, std::string /*title*/, std::string message,
                                             std::string /*extra*/, tagPUZZLEGAMEINFO* /*puzzle*/) {
    if (!message.empty()) fnRequest(ePOPUP_NUMBER_LOCK_PUZZLE_GAME);
}
void GamePopupMgr::fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN /*tab*/, bool /*flag*/) {
    fnRequest(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
}
void GamePopupMgr::fnGamePopupPuzzleList() { fnRequest(ePOPUP_NUMBER_PUZZLE_LIST); }
void GamePopupMgr::fnGamePopupHardPuzzle(eGAME_NAME /*kind*/, int /*stage*/) { fnRequest(ePOPUP_NUMBER_HARD_PUZZLE); }
void GamePopupMgr::fnGamePopupEndofExperience(std::string /*image*/, std::string /*title*/, std::string /*message*/,
                                              std::string /*extra*/, tagPUZZLEGAMEINFO* /*puzzle*/) {
    fnRequest(ePOPUP_NUMBER_END_OF_EXPERIENCE);
}
void GamePopupMgr::fnGamePopupGoHome() { fnRequest(ePOPUP_NUMBER_GO_HOME); }
void GamePopupMgr::fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD /*mode*/) { fnRequest(ePOPUP_NUMBER_CLOUD_SAVE_LOAD); }
void GamePopupMgr::fnGamePopupTerms() { fnRequest(ePOPUP_NUMBER_TERMS); }
void GamePopupMgr::fnGamePopupVIPGetCoin() { fnRequest(ePOPUP_NUMBER_VIP_GET_COIN); }
void GamePopupMgr::fnGamePopupRoulette() { fnRequest(ePOPUP_NUMBER_ROULETTE); }
bool GamePopupMgr::fnGamePopupPuzzleResultRoulette() {
    fnRequest(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE);
    return false;
}
void GamePopupMgr::fnGamePopupEventInfo(tagEVENTINFO* /*event*/) { fnRequest(ePOPUP_NUMBER_EVENT_INFO); }
void GamePopupMgr::fnGamePopupDailyMission() { fnRequest(ePOPUP_NUMBER_DAILY_MISSION); }
void GamePopupMgr::fnGamePopupDailyMissionStart() { fnRequest(ePOPUP_NUMBER_DAILY_MISSION_START); }
void GamePopupMgr::fnGamePopupNewFixedTermEventNotifiCation(tagEVENTINFO* /*event*/) {
    fnRequest(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
}
void GamePopupMgr::fnGamePopupEventFinishNotice() { fnRequest(ePOPUP_NUMBER_EVENT_FINISH_NOTICE); }

// --- closing, back key, outside touches, ticks ---

void GamePopupMgr::fnClosePopup(ePOPUP_NUMBER kind) {
    m_vecPopupStack.erase(std::remove(m_vecPopupStack.begin(), m_vecPopupStack.end(), kind), m_vecPopupStack.end());
}
void GamePopupMgr::fnAllClosePopup() { m_vecPopupStack.clear(); }
bool GamePopupMgr::fnBackKey() { return !m_vecPopupStack.empty(); }
void GamePopupMgr::fnOutSideTocuhClose(eng::Vec2 /*point*/) {}
void GamePopupMgr::fnCompleteWatchRewardADS() {}
void GamePopupMgr::fnTick(float /*dt*/) {}
void GamePopupMgr::fnCurtainUse(bool use) { m_bCurtainUse = use; }

// --- lifetime ---

void GamePopupMgr::fnPopupDestroy() { m_vecPopupStack.clear(); }
void GamePopupMgr::fnReleasePopup(ePOPUP_NUMBER kind, bool /*force*/, bool keepStack) {
    if (kind == ePOPUP_NUMBER_NONE) return;
    if (!keepStack) fnClosePopup(kind);
}
void GamePopupMgr::fnZOrderValue() {}
void GamePopupMgr::fnCreatureListRelease() {}
void GamePopupMgr::fnAquariumRedDotUpdate() {}

eng::Vec2 GamePopupMgr::fnGetFishPosition() {
    return GameMath::getShareGameMath()->fnDisPlaySizeToPos(eng::Director::getInstance()->getVisibleSize(),
                                                            eng::Vec2(360.f, 640.f));
}

void GamePopupMgr::fnDrawCallGlobalZOrerChange(eng::Node* node) {
    if (node != nullptr) node->setGlobalZOrder(1.f);
}
