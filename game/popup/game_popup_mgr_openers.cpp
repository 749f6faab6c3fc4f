// GamePopupMgr openers: the common opening procedure, one opener per popup kind, the level-up and the red-dot refresh.
#include <utility>

#include "aquarium/game_popup_aquarium_creature_list.h"
#include "aquarium/game_popup_aquarium_over_limit.h"
#include "aquarium/game_popup_buy_creature.h"
#include "aquarium/game_popup_creature_complete.h"
#include "aquarium/game_popup_creature_over_limit.h"
#include "aquarium/game_popup_go_to_inven.h"
#include "aquarium/game_popup_lack_of_event_coin.h"
#include "aquarium/game_popup_lack_of_word.h"
#include "aquarium/game_popup_level_guide.h"
#include "aquarium/game_popup_level_up.h"
#include "aquarium/game_popup_lock_creature.h"
#include "aquarium/game_popup_theme.h"
#include "aquarium/game_popup_theme_unlock_info.h"
#include "aquarium/game_popup_treasure_box.h"
#include "aquarium/game_popup_treasure_box_result.h"
#include "aquarium/game_popup_vip_get_coin.h"
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "meta/game_popup_achievement.h"
#include "meta/game_popup_attendance.h"
#include "meta/game_popup_daily_mission.h"
#include "meta/game_popup_daily_mission_puzzle_list.h"
#include "meta/game_popup_daily_mission_start.h"
#include "meta/game_popup_event_finish_notice.h"
#include "meta/game_popup_event_info.h"
#include "meta/game_popup_first_roulette.h"
#include "meta/game_popup_get_word_goods.h"
#include "meta/game_popup_new_fixed_term_event_notification.h"
#include "meta/game_popup_news.h"
#include "meta/game_popup_puzzle_result_roulette.h"
#include "meta/game_popup_roulette.h"
#include "play/game_popup_endof_experience.h"
#include "play/game_popup_hard_puzzle.h"
#include "play/game_popup_lack_of_coin.h"
#include "play/game_popup_lock_puzzle_game.h"
#include "play/game_popup_puzzle_list.h"
#include "popup/game_popup_cloud_save_load.h"
#include "popup/game_popup_congrats.h"
#include "popup/game_popup_exit.h"
#include "popup/game_popup_go_home.h"
#include "popup/game_popup_google_play.h"
#include "popup/game_popup_help.h"
#include "popup/game_popup_img_popup_box.h"
#include "popup/game_popup_language_change.h"
#include "popup/game_popup_message_box.h"
#include "popup/game_popup_mgr.h"
#include "popup/game_popup_opinion.h"
#include "popup/game_popup_option.h"
#include "popup/game_popup_review.h"
#include "popup/game_popup_terms.h"
#include "popup/game_popup_text_popup.h"
#include "popup/game_popup_tutorial_skip.h"
#include "popup/popup_kind_table.h"
#include "puzzles/number_link/number_link_game_play.h"

namespace {

GameUserData* user() { return GameUserData::getShareGameUserData(); }

// Whether a bonus multiplier of either kind runs now: the event information has something to announce.
bool eventMultiplierRuns() {
    GameData* data = GameData::getShareGameData();
    return data->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN) || data->fnEventMultipleCheck(eEVENT_TYPE_WORD_GOODS);
}

// Exactly one of the two creatures is given.
bool exactlyOne(const void* a, const void* b) { return (a != nullptr) != (b != nullptr); }

}  // namespace

// --- the common procedure ---

GamePopupBase* GamePopupMgr::fnPreparePopup(ePOPUP_NUMBER kind) {
    const lumareef::PopupKind& rule = lumareef::popupKind(kind);
    if (rule.build == nullptr) return nullptr;
    if (rule.rebuilt) fnRemovePopupObject(kind);
    if (fnGetPopup(kind) == nullptr) {
        GamePopupBase* popup = rule.build();
        if (popup == nullptr) return nullptr;
        popup->fnSetPopupNumber(kind);
        addChild(popup);
        m_arrPopup[static_cast<size_t>(kind)] = popup;
    }
    GamePopupBase* popup = fnGetPopup(kind);
    // A popup in its close animation is on its way out; it cannot open again until it is released.
    return popup->getCloseAction() ? nullptr : popup;
}

template <class Popup, class Before, class After>
Popup* GamePopupMgr::fnOpenPopup(ePOPUP_NUMBER kind, Before before, After after) {
    auto* popup = dynamic_cast<Popup*>(fnPreparePopup(kind));
    if (popup == nullptr) return nullptr;
    const eng::RefPtr<GamePopupBase> keepAlive(popup);
    before(popup);
    popup->setVisible(true);
    after(popup);
    if (lumareef::popupKind(kind).release == lumareef::PopupRelease::KeptHidden) popup->setCloseNoAction(true);
    fnPushPopup(kind);
    return popup;
}

template <class Popup>
Popup* GamePopupMgr::fnOpenPopup(ePOPUP_NUMBER kind) {
    return fnOpenPopup<Popup>(kind, [](Popup*) {}, [](Popup*) {});
}

// --- openers ---

void GamePopupMgr::fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE type, std::string title, std::string text,
                                     std::string image) {
    fnRequest(ePOPUP_NUMBER_IMG_POPUP_BOX);
    auto* box = dynamic_cast<GamePopupImgPopupBox*>(fnPreparePopup(ePOPUP_NUMBER_IMG_POPUP_BOX));
    if (box == nullptr) return;
    const eng::RefPtr<GamePopupBase> keepAlive(box);
    if (type == eIMG_POPUP_BOX_TYPE_NONE) {
        box->setVisible(false);
        return;
    }
    if (type == eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL) {
        GameBase* hub = GameBase::getShareGameBase();
        const int stage = hub->fnGetCurrentStage();
        // Once per stage: asked again, the help pointer and the board's own blinking stand in for the box.
        if (stage == m_nNumberLinkNoticeStage) {
            box->setCloseNoAction(true);
            box->setVisible(false);
            GameUIMgr::getShareGameUIMgr()->fnHelpHandAction(true);
            if (NumberLinkGamePlay* screen = hub->getNumberLinkGamePlay()) screen->fnNotAllFillActionStart();
            return;
        }
        m_nNumberLinkNoticeStage = stage;
    }
    box->fnWhitePopupShow(type, std::move(title), std::move(text), std::move(image));
    // A box that closed (or is closing) instead of opening is not open.
    if (box->isVisible() && !box->getCloseAction()) fnPushPopup(ePOPUP_NUMBER_IMG_POPUP_BOX);
}

void GamePopupMgr::fnHelpPopupShow(bool show, bool secondPage) {
    fnRequest(ePOPUP_NUMBER_HELP);
    if (fnIsTopPopup(ePOPUP_NUMBER_HELP)) return;
    if (fnGetPopup(ePOPUP_NUMBER_HELP) == nullptr && !show) return;
    auto* help = dynamic_cast<GamePopupHelp*>(fnPreparePopup(ePOPUP_NUMBER_HELP));
    if (help == nullptr) return;
    const eng::RefPtr<GamePopupBase> keepAlive(help);
    if (secondPage) help->fnNumberLinkTutorialSecondPage();
    else help->setting_Tutorial();
    help->setVisible(show);
    if (help->isVisible() && !help->getCloseAction()) fnPushPopup(ePOPUP_NUMBER_HELP);
}

// No top check: a second message refills the open box and stands in the stack a second time.
void GamePopupMgr::fnOneBtnMessagePopupShow(std::string title, std::string text, float curtainOpacity, bool slideIn,
                                            bool withClose) {
    fnRequest(ePOPUP_NUMBER_MESSAGE_BOX);
    fnOpenPopup<GamePopupMessageBox>(
        ePOPUP_NUMBER_MESSAGE_BOX,
        [&](GamePopupMessageBox* box) {
            box->fnBluePopupShow(title, text, eng::Vec2(0.f, 0.f), curtainOpacity, slideIn, withClose);
        },
        [](GamePopupMessageBox*) {});
}

void GamePopupMgr::fnThemePopup() {
    fnRequest(ePOPUP_NUMBER_THEME);
    if (fnIsTopPopup(ePOPUP_NUMBER_THEME)) return;
    fnOpenPopup<GamePopupTheme>(
        ePOPUP_NUMBER_THEME, [](GamePopupTheme*) {},
        [](GamePopupTheme* theme) { theme->fnUpdate(user()->getAquariumTheme()); });
}

void GamePopupMgr::fnThemePopupUpdate(eAQUARIUM_THEME theme) {
    if (auto* popup = fnPopupAs<GamePopupTheme>(ePOPUP_NUMBER_THEME)) popup->fnUpdate(theme);
}

void GamePopupMgr::fnOptionPopupView() {
    fnRequest(ePOPUP_NUMBER_OPTION);
    if (fnIsTopPopup(ePOPUP_NUMBER_OPTION)) return;
    fnOpenPopup<GamePopupOption>(
        ePOPUP_NUMBER_OPTION, [](GamePopupOption*) {}, [](GamePopupOption* option) { option->fnUpdate(); });
}

void GamePopupMgr::fnGoToInvenPopupView(FishBase* fish, DecoBase* deco) {
    fnRequest(ePOPUP_NUMBER_GO_TO_INVEN);
    if (fnIsTopPopup(ePOPUP_NUMBER_GO_TO_INVEN) || !exactlyOne(fish, deco)) return;
    fnOpenPopup<GamePopupGoToInven>(
        ePOPUP_NUMBER_GO_TO_INVEN,
        [&](GamePopupGoToInven* popup) {
            if (fish != nullptr) popup->fnFishToTheInven(fish);
            else popup->fnDecoToTheInvev(deco);
        },
        [](GamePopupGoToInven*) {});
}

void GamePopupMgr::fnGamePopupAquariumOverLimit() {
    fnRequest(ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT);
    if (fnIsTopPopup(ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT)) return;
    fnOpenPopup<GamePopupAquariumOverLimit>(ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT);
}

void GamePopupMgr::fnGamePopupCreatureComplete(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    fnRequest(ePOPUP_NUMBER_CREATURE_COMPLETE);
    if (fnIsTopPopup(ePOPUP_NUMBER_CREATURE_COMPLETE) || !exactlyOne(fish, deco)) return;
    fnOpenPopup<GamePopupCreatureComplete>(
        ePOPUP_NUMBER_CREATURE_COMPLETE,
        [&](GamePopupCreatureComplete* popup) { popup->fnCreatureNameSetting(fish, deco); },
        [](GamePopupCreatureComplete*) {});
}

void GamePopupMgr::fnGamePopupLackOfCoin() {
    fnRequest(ePOPUP_NUMBER_LACK_OF_COIN);
    if (fnIsTopPopup(ePOPUP_NUMBER_LACK_OF_COIN)) return;
    fnOpenPopup<GamePopupLackOfCoin>(ePOPUP_NUMBER_LACK_OF_COIN);
}

void GamePopupMgr::fnGamePopupLanguageChange() {
    fnRequest(ePOPUP_NUMBER_LANGUAGE_CHANGE);
    if (fnIsTopPopup(ePOPUP_NUMBER_LANGUAGE_CHANGE)) return;
    fnOpenPopup<GamePopupLanguageChange>(
        ePOPUP_NUMBER_LANGUAGE_CHANGE, [](GamePopupLanguageChange* popup) { popup->fnUpdate(); },
        [](GamePopupLanguageChange*) {});
}

void GamePopupMgr::fnGamePopupGooglePlay() {
    fnRequest(ePOPUP_NUMBER_GOOGLE_PLAY);
    if (fnIsTopPopup(ePOPUP_NUMBER_GOOGLE_PLAY)) return;
    fnOpenPopup<GamePopupGooglePlay>(
        ePOPUP_NUMBER_GOOGLE_PLAY, [](GamePopupGooglePlay* popup) { popup->fnUpdate(); },
        [](GamePopupGooglePlay*) {});
}

void GamePopupMgr::fnGamePopupAttendance() {
    fnRequest(ePOPUP_NUMBER_ATTENDANCE);
    if (fnIsTopPopup(ePOPUP_NUMBER_ATTENDANCE)) return;
    if (GameData::getShareGameData()->fnGetAttendaceData(user()->getAttenceGift()).empty()) return;
    // Today's gift counts as taken once the calendar is up, in the same flush as what the calendar pays.
    const lumareef::UserDataBatch batch;
    if (fnOpenPopup<GamePopupAttendance>(ePOPUP_NUMBER_ATTENDANCE) != nullptr) user()->fnGiftAttence();
}

void GamePopupMgr::fnGamePopupExit() {
    fnRequest(ePOPUP_NUMBER_EXIT);
    if (fnIsTopPopup(ePOPUP_NUMBER_EXIT)) return;
    fnOpenPopup<GamePopupExit>(ePOPUP_NUMBER_EXIT);
}

void GamePopupMgr::fnGamePopupTextPopup(std::string title, std::string text) {
    fnRequest(ePOPUP_NUMBER_TEXT_POPUP);
    if (fnIsTopPopup(ePOPUP_NUMBER_TEXT_POPUP)) return;
    fnOpenPopup<GamePopupTextPopup>(
        ePOPUP_NUMBER_TEXT_POPUP, [&](GamePopupTextPopup* popup) { popup->fnUpdate(title, text); },
        [](GamePopupTextPopup*) {});
}

bool GamePopupMgr::fnGamePopupLevelUp(int level, tagPUZZLEGAMEINFO* puzzle, tagAQUARIUMFISHDATA* fish,
                                      tagAQUARIUMDECODATA* deco, tagAQUARIUMBGDATA* theme) {
    fnRequest(ePOPUP_NUMBER_LEVEL_UP);
    // A later level-up replaces one still waiting.
    m_nLevelUpLevel = level;
    m_pLevelUpPuzzle = puzzle;
    m_pLevelUpFish = fish;
    m_pLevelUpDeco = deco;
    m_pLevelUpTheme = theme;
    return fnGamePopupLevelUpOpen();
}

bool GamePopupMgr::fnGamePopupLevelUpOpen() {
    if (!m_vecPopupStack.empty()) return fnIsShown(ePOPUP_NUMBER_LEVEL_UP);
    if (m_pLevelUpTheme == nullptr) return false;
    if (const GamePopupBase* old = fnGetPopup(ePOPUP_NUMBER_LEVEL_UP); old != nullptr && old->getCloseAction())
        return true;
    fnRemovePopupObject(ePOPUP_NUMBER_LEVEL_UP);
    auto* popup = dynamic_cast<GamePopupLevelUp*>(lumareef::popupKind(ePOPUP_NUMBER_LEVEL_UP).build());
    if (popup == nullptr) return false;
    popup->fnUpdate(m_nLevelUpLevel, m_pLevelUpPuzzle, m_pLevelUpFish, m_pLevelUpDeco, m_pLevelUpTheme);
    popup->setVisible(true);
    // Numbered once its frame exists, so that the rule on the event decoration reaches it.
    popup->fnSetPopupNumber(ePOPUP_NUMBER_LEVEL_UP);
    addChild(popup);
    m_arrPopup[ePOPUP_NUMBER_LEVEL_UP] = popup;
    fnAquariumRedDotUpdate();
    fnPushPopup(ePOPUP_NUMBER_LEVEL_UP);
    fnClearPendingLevelUp();
    return true;
}

void GamePopupMgr::fnGamePopupCongrats(std::string text, bool countdown) {
    fnRequest(ePOPUP_NUMBER_CONGRATS);
    if (fnIsTopPopup(ePOPUP_NUMBER_CONGRATS)) return;
    fnOpenPopup<GamePopupCongrats>(
        ePOPUP_NUMBER_CONGRATS, [&](GamePopupCongrats* popup) { popup->fnGameNameSetting(text, countdown); },
        [](GamePopupCongrats*) {});
}

void GamePopupMgr::fnGamePopupReview() {
    fnRequest(ePOPUP_NUMBER_REVIEW);
    if (fnIsTopPopup(ePOPUP_NUMBER_REVIEW)) return;
    fnOpenPopup<GamePopupReview>(
        ePOPUP_NUMBER_REVIEW, [](GamePopupReview*) {}, [](GamePopupReview* popup) { popup->fnShow(); });
}

void GamePopupMgr::fnGamePopupOpinion() {
    fnRequest(ePOPUP_NUMBER_OPINION);
    if (fnIsTopPopup(ePOPUP_NUMBER_OPINION)) return;
    fnOpenPopup<GamePopupOpinion>(ePOPUP_NUMBER_OPINION);
}

void GamePopupMgr::fnGamePopupTutorialSkip() {
    fnRequest(ePOPUP_NUMBER_TUTORIAL_SKIP);
    if (fnIsTopPopup(ePOPUP_NUMBER_TUTORIAL_SKIP)) return;
    fnOpenPopup<GamePopupTutorialSkip>(ePOPUP_NUMBER_TUTORIAL_SKIP);
}

void GamePopupMgr::fnGamePopupLockPuzzleGame(std::string image, std::string title, std::string message,
                                             std::string extra, tagPUZZLEGAMEINFO* puzzle) {
    fnRequest(ePOPUP_NUMBER_LOCK_PUZZLE_GAME);
    if (fnIsTopPopup(ePOPUP_NUMBER_LOCK_PUZZLE_GAME) || message.empty()) return;
    fnOpenPopup<GamePopupLockPuzzleGame>(
        ePOPUP_NUMBER_LOCK_PUZZLE_GAME, [](GamePopupLockPuzzleGame*) {},
        [&](GamePopupLockPuzzleGame* popup) { popup->fnPuzzleGame(image, title, message, extra, puzzle); });
}

void GamePopupMgr::fnGamePopupThemeUnlockInfo(tagAQUARIUMBGDATA* theme) {
    fnRequest(ePOPUP_NUMBER_THEME_UNLOCK_INFO);
    if (fnIsTopPopup(ePOPUP_NUMBER_THEME_UNLOCK_INFO) || theme == nullptr) return;
    fnOpenPopup<GamePopupThemeUnlockInfo>(
        ePOPUP_NUMBER_THEME_UNLOCK_INFO, [](GamePopupThemeUnlockInfo*) {},
        [&](GamePopupThemeUnlockInfo* popup) { popup->fnUpdate(theme); });
}

void GamePopupMgr::fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN tab, bool flag) {
    fnRequest(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    if (fnIsTopPopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)) return;
    fnOpenPopup<GamePopupAquariumCreatureList>(
        ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, [](GamePopupAquariumCreatureList*) {},
        [&](GamePopupAquariumCreatureList* shop) { shop->fnUpdate(tab, flag); });
}

void GamePopupMgr::fnGamePopupAquariumFishInven(tagAQUARIUMFISHDATA* fish, bool /*flag*/) {
    fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
    fnGamePopupAquariumCreatureListScrollMove(fish, nullptr);
}

void GamePopupMgr::fnGamePopupAquariumDecoInven(tagAQUARIUMDECODATA* deco, bool /*flag*/) {
    fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_DECO, false);
    fnGamePopupAquariumCreatureListScrollMove(nullptr, deco);
}

void GamePopupMgr::fnGamePopupAquariumCreatureListScrollMove(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    if (!fnIsShown(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)) return;
    fnPopupAs<GamePopupAquariumCreatureList>(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)->fnMoveScroll(fish, deco);
}

void GamePopupMgr::fnGamePopupPuzzleList() {
    fnRequest(ePOPUP_NUMBER_PUZZLE_LIST);
    if (fnIsTopPopup(ePOPUP_NUMBER_PUZZLE_LIST)) return;
    fnOpenPopup<GamePopupPuzzleList>(
        ePOPUP_NUMBER_PUZZLE_LIST, [](GamePopupPuzzleList*) {}, [](GamePopupPuzzleList* list) { list->fnUpdate(); });
}

void GamePopupMgr::fnGamePopupLevelGuide() {
    fnRequest(ePOPUP_NUMBER_LEVEL_GUIDE);
    if (fnIsTopPopup(ePOPUP_NUMBER_LEVEL_GUIDE)) return;
    fnOpenPopup<GamePopupLevelGuide>(
        ePOPUP_NUMBER_LEVEL_GUIDE, [](GamePopupLevelGuide*) {}, [](GamePopupLevelGuide* guide) { guide->fnUpdate(); });
}

void GamePopupMgr::fnGamePopupTreasureBox() {
    fnRequest(ePOPUP_NUMBER_TREASURE_BOX);
    if (fnIsTopPopup(ePOPUP_NUMBER_TREASURE_BOX)) return;
    fnOpenPopup<GamePopupTreasureBox>(ePOPUP_NUMBER_TREASURE_BOX);
}

void GamePopupMgr::fnGamePopupTreasureBoxResult(int coins) {
    fnRequest(ePOPUP_NUMBER_TREASURE_BOX_RESULT);
    if (fnIsTopPopup(ePOPUP_NUMBER_TREASURE_BOX_RESULT)) return;
    fnOpenPopup<GamePopupTreasureBoxResult>(
        ePOPUP_NUMBER_TREASURE_BOX_RESULT,
        [coins](GamePopupTreasureBoxResult* popup) {
            GameBase::getShareGameBase()->setAchievementUpdateCheck(true);
            popup->fnUpDate(coins);
        },
        [](GamePopupTreasureBoxResult*) {});
}

void GamePopupMgr::fnGamePopupAchievement() {
    fnRequest(ePOPUP_NUMBER_ACHIEVEMENT);
    if (fnIsTopPopup(ePOPUP_NUMBER_ACHIEVEMENT)) return;
    fnOpenPopup<GamePopupAchievement>(
        ePOPUP_NUMBER_ACHIEVEMENT, [](GamePopupAchievement* board) { board->fnUpdate(); },
        [](GamePopupAchievement*) {});
}

// The banner shows only for a new hard pair; otherwise it stays hidden at scale 0 and off the stack.
void GamePopupMgr::fnGamePopupHardPuzzle(eGAME_NAME kind, int stage) {
    fnRequest(ePOPUP_NUMBER_HARD_PUZZLE);
    if (fnIsTopPopup(ePOPUP_NUMBER_HARD_PUZZLE)) return;
    auto* banner = dynamic_cast<GamePopupHardPuzzle*>(fnPreparePopup(ePOPUP_NUMBER_HARD_PUZZLE));
    if (banner == nullptr) return;
    const eng::RefPtr<GamePopupBase> keepAlive(banner);
    if (banner->fnUpdate(kind, stage)) {
        banner->setScale(1.f);
        banner->setVisible(true);
        fnPushPopup(ePOPUP_NUMBER_HARD_PUZZLE);
    } else {
        banner->setScale(0.f);
        banner->setVisible(false);
    }
}

void GamePopupMgr::fnGamePopupEndofExperience(std::string image, std::string title, std::string message,
                                              std::string extra, tagPUZZLEGAMEINFO* puzzle) {
    fnRequest(ePOPUP_NUMBER_END_OF_EXPERIENCE);
    if (fnIsTopPopup(ePOPUP_NUMBER_END_OF_EXPERIENCE)) return;
    fnOpenPopup<GamePopupEndofExperience>(
        ePOPUP_NUMBER_END_OF_EXPERIENCE,
        [&](GamePopupEndofExperience* popup) { popup->fnPuzzleGame(image, title, message, extra, puzzle); },
        [](GamePopupEndofExperience*) {});
}

void GamePopupMgr::fnGamePopupGoHome() {
    fnRequest(ePOPUP_NUMBER_GO_HOME);
    if (fnIsTopPopup(ePOPUP_NUMBER_GO_HOME)) return;
    fnOpenPopup<GamePopupGoHome>(ePOPUP_NUMBER_GO_HOME);
}

void GamePopupMgr::fnGamePopupLockCreature(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                                           eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                                           std::string title, std::string message, std::string extra,
                                           tagPUZZLEGAMEINFO* puzzle) {
    fnRequest(ePOPUP_NUMBER_LOCK_CREATURE);
    if (fnIsTopPopup(ePOPUP_NUMBER_LOCK_CREATURE) || message.empty()) return;
    fnOpenPopup<GamePopupLockCreature>(
        ePOPUP_NUMBER_LOCK_CREATURE, [](GamePopupLockCreature*) {},
        [&](GamePopupLockCreature* popup) {
            popup->fnPuzzleGame(fish, deco, colour, size, title, message, extra, puzzle);
        });
}

void GamePopupMgr::fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD mode) {
    fnRequest(ePOPUP_NUMBER_CLOUD_SAVE_LOAD);
    if (fnIsTopPopup(ePOPUP_NUMBER_CLOUD_SAVE_LOAD)) return;
    fnOpenPopup<GamePopupCloudSaveLoad>(
        ePOPUP_NUMBER_CLOUD_SAVE_LOAD, [](GamePopupCloudSaveLoad*) {},
        [mode](GamePopupCloudSaveLoad* popup) { popup->fnUpdate(mode); });
}

// The terms are on screen as built, without the opening sound and animation.
void GamePopupMgr::fnGamePopupTerms() {
    fnRequest(ePOPUP_NUMBER_TERMS);
    if (fnIsTopPopup(ePOPUP_NUMBER_TERMS)) return;
    if (fnPreparePopup(ePOPUP_NUMBER_TERMS) != nullptr) fnPushPopup(ePOPUP_NUMBER_TERMS);
}

void GamePopupMgr::fnGamePopupVIPGetCoin() {
    fnRequest(ePOPUP_NUMBER_VIP_GET_COIN);
    if (!user()->getVIPDailyReward() || fnIsTopPopup(ePOPUP_NUMBER_VIP_GET_COIN)) return;
    fnOpenPopup<GamePopupVIPGetCoin>(
        ePOPUP_NUMBER_VIP_GET_COIN, [](GamePopupVIPGetCoin*) { user()->setVIPDailyReward(false); },
        [](GamePopupVIPGetCoin*) {});
}

void GamePopupMgr::fnGamePopupCreatureOverLimit() {
    fnRequest(ePOPUP_NUMBER_CREATURE_OVER_LIMIT);
    if (fnIsTopPopup(ePOPUP_NUMBER_CREATURE_OVER_LIMIT)) return;
    fnOpenPopup<GamePopupCreatureOverLimit>(ePOPUP_NUMBER_CREATURE_OVER_LIMIT);
}

void GamePopupMgr::fnGamePopupRoulette() {
    fnRequest(ePOPUP_NUMBER_ROULETTE);
    if (user()->getAttenceGift() < 0 || fnIsTopPopup(ePOPUP_NUMBER_ROULETTE)) return;
    // The roulette counts as opened from here on, even when its object cannot open this time.
    GameBase::getShareGameBase()->setAquariumRouletteIconFirstAction(!user()->getRouletteFirstOpen());
    const lumareef::UserDataBatch batch;
    user()->fnRouletteFirstOpenUpdate();
    user()->fnAquariumRouletteActionUpdate();
    fnOpenPopup<GamePopupRoulette>(ePOPUP_NUMBER_ROULETTE);
}

void GamePopupMgr::fnGamePopupLackOfEventCoin(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                                              eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size) {
    fnRequest(ePOPUP_NUMBER_LACK_OF_EVENT_COIN);
    if (fnIsTopPopup(ePOPUP_NUMBER_LACK_OF_EVENT_COIN)) return;
    fnOpenPopup<GamePopupLackOfEventCoin>(
        ePOPUP_NUMBER_LACK_OF_EVENT_COIN, [](GamePopupLackOfEventCoin*) {},
        [&](GamePopupLackOfEventCoin* popup) { popup->fnShow(fish, deco, colour, size); });
}

void GamePopupMgr::fnGamePopupFirstRoulette() {
    fnRequest(ePOPUP_NUMBER_FIRST_ROULETTE);
    if (fnIsTopPopup(ePOPUP_NUMBER_FIRST_ROULETTE)) return;
    fnOpenPopup<GamePopupFirstRoulette>(ePOPUP_NUMBER_FIRST_ROULETTE);
}

// With nothing to show the new object is dropped and nothing opens; the next call tries again.
void GamePopupMgr::fnGamePopupNews(bool /*flag*/) {
    fnRequest(ePOPUP_NUMBER_NEWS);
    if (fnIsTopPopup(ePOPUP_NUMBER_NEWS)) return;
    fnOpenPopup<GamePopupNews>(ePOPUP_NUMBER_NEWS);
}

bool GamePopupMgr::fnGamePopupPuzzleResultRoulette() {
    fnRequest(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE);
    if (!user()->getFirstRoulettePopupShow() || fnIsTopPopup(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE)) return false;
    return fnOpenPopup<GamePopupPuzzleResultRoulette>(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE) != nullptr;
}

// Opens only while an event multiplier runs; otherwise the aquarium-entry chain goes on past it.
void GamePopupMgr::fnGamePopupEventInfo(tagEVENTINFO* event) {
    fnRequest(ePOPUP_NUMBER_EVENT_INFO);
    eng::log("### fnGamePopupEventInfo 1 ###");
    if (event == nullptr || !eventMultiplierRuns()) {
        eng::log("### fnGamePopupEventInfo 2 ###");
        fnEntryChainPastEventInfo(event);
        return;
    }
    eng::log("### fnGamePopupEventInfo 3 ###");
    if (fnIsTopPopup(ePOPUP_NUMBER_EVENT_INFO)) return;
    fnOpenPopup<GamePopupEventInfo>(
        ePOPUP_NUMBER_EVENT_INFO, [event](GamePopupEventInfo* popup) { popup->fnUpdate(event); },
        [](GamePopupEventInfo*) {});
}

void GamePopupMgr::fnGamePopupDailyMissionPuzzleList() {
    fnRequest(ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST);
    if (fnIsTopPopup(ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST)) return;
    fnOpenPopup<GamePopupDailyMissionPuzzleList>(
        ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST, [](GamePopupDailyMissionPuzzleList*) {},
        [](GamePopupDailyMissionPuzzleList* popup) { popup->fnUpdate(); });
}

void GamePopupMgr::fnGamePopupDailyMission() {
    fnRequest(ePOPUP_NUMBER_DAILY_MISSION);
    if (fnIsTopPopup(ePOPUP_NUMBER_DAILY_MISSION)) return;
    fnOpenPopup<GamePopupDailyMission>(ePOPUP_NUMBER_DAILY_MISSION);
}

// Once it is up, its fixed-term event (if any) is announced over it.
void GamePopupMgr::fnGamePopupDailyMissionStart() {
    fnRequest(ePOPUP_NUMBER_DAILY_MISSION_START);
    if (fnIsTopPopup(ePOPUP_NUMBER_DAILY_MISSION_START)) return;
    if (auto* popup = fnOpenPopup<GamePopupDailyMissionStart>(ePOPUP_NUMBER_DAILY_MISSION_START)) {
        const eng::RefPtr<GamePopupBase> keepAlive(popup);
        popup->fnFixedTermEventNotification();
    }
}

// Once per event version: the new version starts the fixed-term event before the announcement opens.
void GamePopupMgr::fnGamePopupNewFixedTermEventNotifiCation(tagEVENTINFO* event) {
    fnRequest(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
    if (event == nullptr || event->index <= user()->getFixedTermEventVersion()) return;
    user()->fnFixedTermEventVersionUpdate(event->index);
    if (fnIsTopPopup(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION)) return;
    fnOpenPopup<GamePopupNewFixedTermEventNotifiCation>(
        ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION,
        [event](GamePopupNewFixedTermEventNotifiCation* popup) { popup->fnUpdate(event); },
        [](GamePopupNewFixedTermEventNotifiCation*) {});
}

void GamePopupMgr::fnGamePopupGetWordGoods(std::string word, eng::Color4B colour) {
    fnRequest(ePOPUP_NUMBER_GET_WORD_GOODS);
    if (fnIsTopPopup(ePOPUP_NUMBER_GET_WORD_GOODS)) return;
    fnOpenPopup<GamePopupGetWordGoods>(
        ePOPUP_NUMBER_GET_WORD_GOODS, [&](GamePopupGetWordGoods* popup) { popup->fnShow(word, colour); },
        [](GamePopupGetWordGoods*) {});
}

void GamePopupMgr::fnGamePopupEventFinishNotice() {
    fnRequest(ePOPUP_NUMBER_EVENT_FINISH_NOTICE);
    if (fnIsTopPopup(ePOPUP_NUMBER_EVENT_FINISH_NOTICE)) return;
    fnOpenPopup<GamePopupEventFinishNotice>(ePOPUP_NUMBER_EVENT_FINISH_NOTICE);
}

void GamePopupMgr::fnGamePopupLackOfWord() {
    fnRequest(ePOPUP_NUMBER_LACK_OF_WORD);
    if (fnIsTopPopup(ePOPUP_NUMBER_LACK_OF_WORD)) return;
    fnOpenPopup<GamePopupLackOfWord>(ePOPUP_NUMBER_LACK_OF_WORD);
}

void GamePopupMgr::fnGamePopupBuyCreature(FishBase* fish, DecoBase* deco) {
    fnRequest(ePOPUP_NUMBER_BUY_CREATURE);
    if (fnIsTopPopup(ePOPUP_NUMBER_BUY_CREATURE) || !exactlyOne(fish, deco)) return;
    fnOpenPopup<GamePopupBuyCreature>(
        ePOPUP_NUMBER_BUY_CREATURE,
        [&](GamePopupBuyCreature* popup) {
            if (fish != nullptr) popup->fnBuyFish(fish);
            else popup->fnBuyDeco(deco);
        },
        [](GamePopupBuyCreature*) {});
}

// --- the hidden refresh of the red dots ---

void GamePopupMgr::fnAquariumRedDotUpdate() {
    // Built hidden and off the stack; the next opening of a rebuilt kind replaces them anyway.
    auto buildHidden = [](ePOPUP_NUMBER kind) {
        GamePopupBase* popup = lumareef::popupKind(kind).build();
        if (popup != nullptr) {
            popup->fnSetPopupNumber(kind);
            popup->setCloseNoAction(true);
        }
        return popup;
    };
    auto keep = [this](ePOPUP_NUMBER kind, GamePopupBase* popup) {
        addChild(popup);
        m_arrPopup[static_cast<size_t>(kind)] = popup;
    };

    if (auto* list = fnPopupAs<GamePopupPuzzleList>(ePOPUP_NUMBER_PUZZLE_LIST)) {
        list->fnUpdate();
    } else if (auto* fresh = dynamic_cast<GamePopupPuzzleList*>(buildHidden(ePOPUP_NUMBER_PUZZLE_LIST))) {
        fresh->setVisible(false);
        fresh->fnUpdate();
        keep(ePOPUP_NUMBER_PUZZLE_LIST, fresh);
    }

    if (auto* shop = fnPopupAs<GamePopupAquariumCreatureList>(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)) {
        shop->fnUpdate(eCREATURE_SHOP_OPEN_FISH, false);
    } else if (auto* fresh =
                   dynamic_cast<GamePopupAquariumCreatureList*>(buildHidden(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST))) {
        fresh->setVisible(false);
        fresh->fnUpdate(eCREATURE_SHOP_OPEN_FISH, false);
        keep(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, fresh);
    }

    const eAQUARIUM_THEME theme = user()->getAquariumTheme();
    if (auto* picker = fnPopupAs<GamePopupTheme>(ePOPUP_NUMBER_THEME)) {
        picker->setNotGuidePlay(true);
        picker->fnUpdate(theme);
    } else if (auto* fresh = dynamic_cast<GamePopupTheme*>(buildHidden(ePOPUP_NUMBER_THEME))) {
        fresh->setNotGuidePlay(true);
        fresh->fnUpdate(theme);
        fresh->setVisible(false);
        keep(ePOPUP_NUMBER_THEME, fresh);
    }
}
