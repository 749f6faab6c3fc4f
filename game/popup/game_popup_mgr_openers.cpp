// GamePopupMgr openers: the common opening procedure, one opener per popup kind, the level-up and the red-dot refresh.
#include <utility>

#include "aquarium/popups/game_popup_aquarium_creature_list.h"
#include "aquarium/popups/game_popup_aquarium_over_limit.h"
#include "aquarium/popups/game_popup_buy_creature.h"
#include "aquarium/popups/game_popup_creature_complete.h"
#include "aquarium/popups/game_popup_creature_over_limit.h"
#include "aquarium/popups/game_popup_go_to_inven.h"
#include "aquarium/popups/game_popup_lack_of_event_coin.h"
#include "aquarium/popups/game_popup_lack_of_word.h"
#include "aquarium/popups/game_popup_level_guide.h"
#include "aquarium/popups/game_popup_level_up.h"
#include "aquarium/popups/game_popup_lock_creature.h"
#include "aquarium/popups/game_popup_theme.h"
#include "aquarium/popups/game_popup_theme_unlock_info.h"
#include "aquarium/popups/game_popup_treasure_box.h"
#include "aquarium/popups/game_popup_treasure_box_result.h"
#include "aquarium/popups/game_popup_vip_get_coin.h"
#include "core/game_base.h"
#include "core/game_ui_mgr.h"
#include "data/game_data.h"
#include "data/game_user_data.h"
#include "data/user_settings.h"
#include "engine/log.h"
#include "engine/ref.h"
#include "meta/event_notice_rules.h"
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
#include "puzzles/number_link/number_link_screen.h"

namespace {

GameUserData* user() { return GameUserData::getShareGameUserData(); }

// Whether a bonus multiplier of either kind runs now: the event information has something to announce.
bool eventMultiplierRuns() {
    GameData* data = GameData::getShareGameData();
    // One running multiplier is enough; the second is not even asked when the first one runs.
    return data->fnEventMultipleCheck(eEVENT_TYPE_CLEAR_COIN) || data->fnEventMultipleCheck(eEVENT_TYPE_WORD_GOODS);
}

// Exactly one of the two creatures is given.
bool exactlyOne(const void* a, const void* b) { return (a != nullptr) != (b != nullptr); }

}  // namespace

// --- the common procedure ---

GamePopupBase* GamePopupMgr::fnPreparePopup(ePOPUP_NUMBER kind) {
    // Returns the kind's object ready for filling, hidden or shown as it was built or left. Null
    // means that the kind has no builder, that the build failed or that the object is still
    // closing. Nothing is pushed here; that is left to the caller.
    const lumareef::PopupKind& rule = lumareef::popupKind(kind);
    if (rule.build == nullptr) return nullptr;
    // Rebuilt kinds lose their old object first, so the test below finds none and builds a new
    // one. Other kinds reuse the object they have, along with any state their last use left in it.
    if (rule.rebuilt) fnRemovePopupObject(kind);
    if (fnGetPopup(kind) == nullptr) {
        GamePopupBase* popup = rule.build();
        // A failed build is neither added nor kept, so the next call tries again.
        if (popup == nullptr) return nullptr;
        // The number is set before the popup joins the manager, so it is known by the time
        // addChild runs.
        popup->fnSetPopupNumber(kind);
        addChild(popup);
        fnKeepPopupObject(kind, popup);
    }
    GamePopupBase* popup = fnGetPopup(kind);
    // A popup in its close animation is on its way out; it cannot open again until it is released.
    return popup->getCloseAction() ? nullptr : popup;
}

template <class Popup, class Fill>
Popup* GamePopupMgr::fnOpenPopup(ePOPUP_NUMBER kind, Fill fill) {
    // Null covers both a popup that cannot open now and an object of another class than the caller
    // expects.
    auto* popup = dynamic_cast<Popup*>(fnPreparePopup(kind));
    if (popup == nullptr) return nullptr;
    // The fill steps and setVisible run the popup's own code, which may close it; the reference
    // keeps the pointer valid down to the push.
    const eng::RefPtr<GamePopupBase> keepAlive(popup);
    // The fill has two halves: before runs ahead of setVisible, after runs once the popup has been
    // made visible. Openers pick one through fillBefore or fillAfter, or pass none.
    fill.before(popup);
    popup->setVisible(true);
    fill.after(popup);
    // For kinds kept hidden instead of released, the flag is set once the opening is done, ready
    // for the later hide.
    if (lumareef::popupKind(kind).release == lumareef::PopupRelease::KeptHidden) popup->setCloseNoAction(true);
    // Pushed last, when the popup is filled and visible, so a refused opening leaves no entry
    // behind.
    fnPushPopup(kind);
    // The reference taken above ends here. A caller that goes on using the result takes its own,
    // as fnGamePopupDailyMissionStart does.
    return popup;
}

bool GamePopupMgr::fnAskToOpen(ePOPUP_NUMBER kind) {
    // The request is made even when the answer is no, so asking for a popup that is already on top
    // still counts as a request.
    fnRequest(kind);
    // Just the top entry is checked. A kind lying lower in the stack may open again and then has
    // two entries, which is why fnEraseEntry lets its caller choose between them.
    return !fnIsTopPopup(kind);
}

template <class Popup, class Fill>
Popup* GamePopupMgr::fnShowPopup(ePOPUP_NUMBER kind, Fill fill, bool allowed) {
    // The order matters: fnAskToOpen comes first, so the request is made even if allowed is false.
    // The caller works out allowed before this method starts.
    if (!fnAskToOpen(kind) || !allowed) return nullptr;
    return fnOpenPopup<Popup>(kind, fill);
}

// --- openers ---

using lumareef::fillAfter;
using lumareef::fillBefore;

void GamePopupMgr::fnImgPopupBoxShow(eIMG_POPUP_BOX_TYPE type, std::string title, std::string text,
                                     std::string image) {
    // There is no top check here, so a new text can replace the one in a box that is already open.
    fnRequest(ePOPUP_NUMBER_IMG_POPUP_BOX);
    auto* box = dynamic_cast<GamePopupImgPopupBox*>(fnPreparePopup(ePOPUP_NUMBER_IMG_POPUP_BOX));
    if (box == nullptr) return;
    const eng::RefPtr<GamePopupBase> keepAlive(box);
    // This type just hides the box; no text is set and nothing is pushed.
    if (type == eIMG_POPUP_BOX_TYPE_NONE) {
        box->setVisible(false);
        return;
    }
    if (type == eIMG_POPUP_BOX_TYPE_NUMBER_LINK_NOT_ALL_FILL) {
        GameBase* hub = GameBase::getShareGameBase();
        const int stage = hub->fnGetCurrentStage();
        // Once per stage: asked again, the help pointer and the board's own blinking stand in for the box.
        if (stage == m_nNumberLinkNoticeStage) {
            // The flag goes before the hide, as in hideAtOnce, since the box may still be showing
            // from the first notice.
            box->setCloseNoAction(true);
            box->setVisible(false);
            GameUIMgr::getShareGameUIMgr()->fnHelpHandAction(true);
            // The board may be absent; the help pointer has been shown by then in either case.
            if (NumberLinkGamePlay* screen = hub->getNumberLinkGamePlay()) screen->fnNotAllFillActionStart();
            return;
        }
        // One stage is remembered, not a list. Stage 12 shows the box, 12 again gives the hint, 13
        // shows the box, and a return to 12 shows it once more.
        m_nNumberLinkNoticeStage = stage;
    }
    // This call decides whether the box really opens, which is why its visibility is tested
    // afterwards. The strings are moved because they are not used again.
    box->fnWhitePopupShow(type, std::move(title), std::move(text), std::move(image));
    // A box that closed (or is closing) instead of opening is not open.
    if (box->isVisible() && !box->getCloseAction()) fnPushPopup(ePOPUP_NUMBER_IMG_POPUP_BOX);
}

void GamePopupMgr::fnHelpPopupShow(bool show, bool secondPage) {
    if (!fnAskToOpen(ePOPUP_NUMBER_HELP)) return;
    // Hiding help that was never built would mean building it just to hide it.
    if (fnGetPopup(ePOPUP_NUMBER_HELP) == nullptr && !show) return;
    auto* help = dynamic_cast<GamePopupHelp*>(fnPreparePopup(ePOPUP_NUMBER_HELP));
    if (help == nullptr) return;
    const eng::RefPtr<GamePopupBase> keepAlive(help);
    // The page is chosen on every call, because a reused object may still hold the other page.
    if (secondPage) help->fnNumberLinkTutorialSecondPage();
    else help->setting_Tutorial();
    // The same path serves showing and hiding. After a hide the test below fails, so no entry is
    // pushed.
    help->setVisible(show);
    if (help->isVisible() && !help->getCloseAction()) fnPushPopup(ePOPUP_NUMBER_HELP);
}

// No top check: a second message refills the open box and stands in the stack a second time.
void GamePopupMgr::fnOneBtnMessagePopupShow(std::string title, std::string text, float curtainOpacity, bool slideIn,
                                            bool withClose) {
    fnRequest(ePOPUP_NUMBER_MESSAGE_BOX);
    // The fill captures the arguments by reference. That holds because fnOpenPopup runs it before
    // returning; a fill stored for later would need copies.
    fnOpenPopup<GamePopupMessageBox>(ePOPUP_NUMBER_MESSAGE_BOX, fillBefore([&](GamePopupMessageBox* box) {
        box->fnBluePopupShow(title, text, eng::Vec2(0.f, 0.f), curtainOpacity, slideIn, withClose);
    }));
}

void GamePopupMgr::fnThemePopup() {
    // The picker is given the theme stored in the user data each time it opens, so a reused object
    // does not show an old choice.
    fnShowPopup<GamePopupTheme>(ePOPUP_NUMBER_THEME,
                                fillAfter([](GamePopupTheme* theme) { theme->fnUpdate(user()->getAquariumTheme()); }));
}

void GamePopupMgr::fnThemePopupUpdate(eAQUARIUM_THEME theme) {
    // Refreshes a picker that has been built, whether it is shown or not. It makes no request,
    // builds nothing and leaves the stack alone.
    if (auto* popup = fnPopupAs<GamePopupTheme>(ePOPUP_NUMBER_THEME)) popup->fnUpdate(theme);
}

void GamePopupMgr::fnOptionPopupView() {
    // Closing the language or games-service popup also ends up here, so the options are refreshed
    // on the way back as well as on a first opening.
    fnShowPopup<GamePopupOption>(ePOPUP_NUMBER_OPTION, fillAfter([](GamePopupOption* option) { option->fnUpdate(); }));
}

void GamePopupMgr::fnGoToInvenPopupView(FishBase* fish, DecoBase* deco) {
    fnShowPopup<GamePopupGoToInven>(ePOPUP_NUMBER_GO_TO_INVEN, fillBefore([&](GamePopupGoToInven* popup) {
                                        // The else branch needs no test of deco: exactlyOne,
                                        // passed as the permission, has already refused the call
                                        // when both or neither are given.
                                        if (fish != nullptr) popup->fnFishToTheInven(fish);
                                        else popup->fnDecoToTheInvev(deco);
                                    }),
                                    exactlyOne(fish, deco));
}

void GamePopupMgr::fnGamePopupAquariumOverLimit() {
    fnShowPopup<GamePopupAquariumOverLimit>(ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT);
}

void GamePopupMgr::fnGamePopupCreatureComplete(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    // Both pointers are handed on although one of them is null; exactlyOne makes sure that it is
    // just one.
    fnShowPopup<GamePopupCreatureComplete>(
        ePOPUP_NUMBER_CREATURE_COMPLETE,
        fillBefore([&](GamePopupCreatureComplete* popup) { popup->fnCreatureNameSetting(fish, deco); }),
        exactlyOne(fish, deco));
}

void GamePopupMgr::fnGamePopupLackOfCoin() { fnShowPopup<GamePopupLackOfCoin>(ePOPUP_NUMBER_LACK_OF_COIN); }

void GamePopupMgr::fnGamePopupLanguageChange() {
    fnShowPopup<GamePopupLanguageChange>(ePOPUP_NUMBER_LANGUAGE_CHANGE,
                                         fillBefore([](GamePopupLanguageChange* popup) { popup->fnUpdate(); }));
}

void GamePopupMgr::fnGamePopupGooglePlay() {
    // fnUpdate runs before the popup shows. While it stays open, later changes reach it through
    // the countdown in fnTick.
    fnShowPopup<GamePopupGooglePlay>(ePOPUP_NUMBER_GOOGLE_PLAY,
                                     fillBefore([](GamePopupGooglePlay* popup) { popup->fnUpdate(); }));
}

// The gifts are looked up only when the calendar may open; today's gift counts as taken once it is up.
void GamePopupMgr::fnGamePopupAttendance() {
    if (!fnAskToOpen(ePOPUP_NUMBER_ATTENDANCE)) return;
    // An empty gift list opens nothing and leaves the gift untaken, though the request has been
    // made.
    if (GameData::getShareGameData()->fnGetAttendaceData(user()->getAttenceGift()).empty()) return;
    // Taken in the same flush as what the calendar pays.
    const lumareef::UserDataBatch batch;
    // The gift is taken only if the calendar opened. When its object is still closing or could not
    // be built, null comes back and the gift stays for the next call.
    if (fnOpenPopup<GamePopupAttendance>(ePOPUP_NUMBER_ATTENDANCE) != nullptr) user()->fnGiftAttence();
}

void GamePopupMgr::fnGamePopupExit() { fnShowPopup<GamePopupExit>(ePOPUP_NUMBER_EXIT); }

void GamePopupMgr::fnGamePopupTextPopup(std::string title, std::string text) {
    fnShowPopup<GamePopupTextPopup>(ePOPUP_NUMBER_TEXT_POPUP,
                                    fillBefore([&](GamePopupTextPopup* popup) { popup->fnUpdate(title, text); }));
}

bool GamePopupMgr::fnGamePopupLevelUp(int coins, tagPUZZLEGAMEINFO* puzzle, tagAQUARIUMFISHDATA* fish,
                                      tagAQUARIUMDECODATA* deco, tagAQUARIUMBGDATA* theme) {
    fnRequest(ePOPUP_NUMBER_LEVEL_UP);
    // A later level-up replaces one still waiting.
    m_nLevelUpCoins = coins;
    // These are pointers, not copies, so the records must stay valid until the level-up opens or
    // is replaced.
    m_pLevelUpPuzzle = puzzle;
    m_pLevelUpFish = fish;
    m_pLevelUpDeco = deco;
    m_pLevelUpTheme = theme;
    // Tries at once. If other popups are open the fields keep their values, and a later call of
    // fnGamePopupLevelUpOpen can still show the level-up.
    return fnGamePopupLevelUpOpen();
}

bool GamePopupMgr::fnGamePopupLevelUpOpen() {
    // A level-up waits until the stack is empty. The result then tells whether a level-up is
    // already among the open popups.
    if (!m_vecPopupStack.empty()) return fnIsShown(ePOPUP_NUMBER_LEVEL_UP);
    // The theme doubles as the mark of a waiting level-up, so one passed in with a null theme does
    // not open.
    if (m_pLevelUpTheme == nullptr) return false;
    // The last level-up is still playing its close animation. Removing it now would cut that
    // short, so the new one stays in the fields for a later call, and true is returned although
    // nothing was opened.
    if (const GamePopupBase* old = fnGetPopup(ePOPUP_NUMBER_LEVEL_UP); old != nullptr && old->getCloseAction())
        return true;
    // Each level-up gets a new object; without this removal the old one would still be kept under
    // the same kind.
    fnRemovePopupObject(ePOPUP_NUMBER_LEVEL_UP);
    // The builder is called directly instead of through fnPreparePopup, which would number the
    // popup and add it before it was filled.
    auto* popup = dynamic_cast<GamePopupLevelUp*>(lumareef::popupKind(ePOPUP_NUMBER_LEVEL_UP).build());
    if (popup == nullptr) return false;
    popup->fnUpdate(m_nLevelUpCoins, m_pLevelUpPuzzle, m_pLevelUpFish, m_pLevelUpDeco, m_pLevelUpTheme);
    popup->setVisible(true);
    // Numbered once its frame exists, so that the rule on the event decoration reaches it.
    popup->fnSetPopupNumber(ePOPUP_NUMBER_LEVEL_UP);
    addChild(popup);
    fnKeepPopupObject(ePOPUP_NUMBER_LEVEL_UP, popup);
    // The new level may change what the lists and the theme picker mark, so they are refreshed or
    // built hidden before the level-up takes its place in the stack.
    fnAquariumRedDotUpdate();
    fnPushPopup(ePOPUP_NUMBER_LEVEL_UP);
    // Without this the theme pointer would stay set, and the next call on an empty stack would
    // show the same level-up again.
    fnClearPendingLevelUp();
    return true;
}

void GamePopupMgr::fnGamePopupCongrats(std::string text, bool countdown) {
    // Once shown, this popup is driven by fnTick, which passes it the frame time for as long as it
    // stays visible.
    fnShowPopup<GamePopupCongrats>(ePOPUP_NUMBER_CONGRATS, fillBefore([&](GamePopupCongrats* popup) {
                                       popup->fnGameNameSetting(text, countdown);
                                   }));
}

void GamePopupMgr::fnGamePopupReview() {
    fnShowPopup<GamePopupReview>(ePOPUP_NUMBER_REVIEW, fillAfter([](GamePopupReview* popup) { popup->fnShow(); }));
}

void GamePopupMgr::fnGamePopupOpinion() { fnShowPopup<GamePopupOpinion>(ePOPUP_NUMBER_OPINION); }

void GamePopupMgr::fnGamePopupTutorialSkip() { fnShowPopup<GamePopupTutorialSkip>(ePOPUP_NUMBER_TUTORIAL_SKIP); }

void GamePopupMgr::fnGamePopupLockPuzzleGame(std::string image, std::string title, std::string message,
                                             std::string extra, tagPUZZLEGAMEINFO* puzzle) {
    // An empty message means there is nothing to explain: the request is made but the popup stays
    // closed.
    fnShowPopup<GamePopupLockPuzzleGame>(ePOPUP_NUMBER_LOCK_PUZZLE_GAME, fillAfter([&](GamePopupLockPuzzleGame* popup) {
                                             popup->fnPuzzleGame(image, title, message, extra, puzzle);
                                         }),
                                         !message.empty());
}

void GamePopupMgr::fnGamePopupThemeUnlockInfo(tagAQUARIUMBGDATA* theme) {
    // The null test is passed as the permission, so the fill does not run without a theme.
    fnShowPopup<GamePopupThemeUnlockInfo>(ePOPUP_NUMBER_THEME_UNLOCK_INFO,
                                          fillAfter([&](GamePopupThemeUnlockInfo* popup) { popup->fnUpdate(theme); }),
                                          theme != nullptr);
}

void GamePopupMgr::fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN tab, bool flag) {
    // The tab is set on opening. If the shop is already on top the call stops before the fill, so
    // the tab on show stays.
    fnShowPopup<GamePopupAquariumCreatureList>(
        ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST,
        fillAfter([&](GamePopupAquariumCreatureList* shop) { shop->fnUpdate(tab, flag); }));
}

void GamePopupMgr::fnGamePopupAquariumFishInven(tagAQUARIUMFISHDATA* fish, bool /*flag*/) {
    // The shop is opened on the fish tab first, because the scroll below works only on a shop that
    // is shown. If it was already on top, it is just scrolled.
    fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
    fnGamePopupAquariumCreatureListScrollMove(fish, nullptr);
}

void GamePopupMgr::fnGamePopupAquariumDecoInven(tagAQUARIUMDECODATA* deco, bool /*flag*/) {
    // The same two steps for a decoration: the matching tab first, then the scroll, with the
    // unused fish left null.
    fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_DECO, false);
    fnGamePopupAquariumCreatureListScrollMove(nullptr, deco);
}

void GamePopupMgr::fnGamePopupAquariumCreatureListScrollMove(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    // The next line uses the popup without a null test, so this check has to come first. A shop
    // that did not open is quietly skipped.
    if (!fnIsShown(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)) return;
    fnPopupAs<GamePopupAquariumCreatureList>(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)->fnMoveScroll(fish, deco);
}

void GamePopupMgr::fnGamePopupPuzzleList() {
    // Also reached from a touch outside the locked-puzzle popup, which has left the stack by then.
    fnShowPopup<GamePopupPuzzleList>(ePOPUP_NUMBER_PUZZLE_LIST,
                                     fillAfter([](GamePopupPuzzleList* list) { list->fnUpdate(); }));
}

void GamePopupMgr::fnGamePopupLevelGuide() {
    fnShowPopup<GamePopupLevelGuide>(ePOPUP_NUMBER_LEVEL_GUIDE,
                                     fillAfter([](GamePopupLevelGuide* guide) { guide->fnUpdate(); }));
}

void GamePopupMgr::fnGamePopupTreasureBox() { fnShowPopup<GamePopupTreasureBox>(ePOPUP_NUMBER_TREASURE_BOX); }

void GamePopupMgr::fnGamePopupTreasureBoxResult(int coins) {
    fnShowPopup<GamePopupTreasureBoxResult>(ePOPUP_NUMBER_TREASURE_BOX_RESULT,
                                            fillBefore([coins](GamePopupTreasureBoxResult* popup) {
                                                // Inside the fill on purpose: the achievement check
                                                // is asked for only when the result popup really
                                                // opens, not when the call is refused.
                                                GameBase::getShareGameBase()->setAchievementUpdateCheck(true);
                                                popup->fnUpDate(coins);
                                            }));
}

void GamePopupMgr::fnGamePopupAchievement() {
    // The board is updated before it shows, and fnTick keeps it running while it is visible.
    fnShowPopup<GamePopupAchievement>(ePOPUP_NUMBER_ACHIEVEMENT,
                                      fillBefore([](GamePopupAchievement* board) { board->fnUpdate(); }));
}

// The banner shows only for a new hard pair; otherwise it stays hidden at scale 0 and off the stack.
void GamePopupMgr::fnGamePopupHardPuzzle(eGAME_NAME kind, int stage) {
    if (!fnAskToOpen(ePOPUP_NUMBER_HARD_PUZZLE)) return;
    auto* banner = dynamic_cast<GamePopupHardPuzzle*>(fnPreparePopup(ePOPUP_NUMBER_HARD_PUZZLE));
    if (banner == nullptr) return;
    const eng::RefPtr<GamePopupBase> keepAlive(banner);
    // The answer depends on the pair the banner last showed. fnTick clears that pair in the
    // aquarium, so the same stage can count as new again.
    if (banner->fnUpdate(kind, stage)) {
        // An earlier call that had nothing to announce may have left the banner at scale 0, so the
        // scale is restored before it shows.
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
    // Unlike the locked-puzzle popup, this one opens even with an empty message, and its texts are
    // in place before it shows.
    fnShowPopup<GamePopupEndofExperience>(ePOPUP_NUMBER_END_OF_EXPERIENCE,
                                          fillBefore([&](GamePopupEndofExperience* popup) {
                                              popup->fnPuzzleGame(image, title, message, extra, puzzle);
                                          }));
}

void GamePopupMgr::fnGamePopupGoHome() { fnShowPopup<GamePopupGoHome>(ePOPUP_NUMBER_GO_HOME); }

void GamePopupMgr::fnGamePopupLockCreature(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                                           eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size,
                                           std::string title, std::string message, std::string extra,
                                           tagPUZZLEGAMEINFO* puzzle) {
    // All the arguments are passed through unchanged; an empty message is the one thing that keeps
    // this popup closed.
    fnShowPopup<GamePopupLockCreature>(ePOPUP_NUMBER_LOCK_CREATURE, fillAfter([&](GamePopupLockCreature* popup) {
                                           popup->fnPuzzleGame(fish, deco, colour, size, title, message, extra, puzzle);
                                       }),
                                       !message.empty());
}

void GamePopupMgr::fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD mode) {
    // The mode is captured by value and handed over once the popup is visible, so a reused object
    // switches between saving and loading at each opening.
    fnShowPopup<GamePopupCloudSaveLoad>(ePOPUP_NUMBER_CLOUD_SAVE_LOAD,
                                        fillAfter([mode](GamePopupCloudSaveLoad* popup) { popup->fnUpdate(mode); }));
}

// The terms are on screen as built, without the opening sound and animation.
void GamePopupMgr::fnGamePopupTerms() {
    if (!fnAskToOpen(ePOPUP_NUMBER_TERMS)) return;
    // fnOpenPopup is bypassed, so setVisible is not called; a failed build or a closing object
    // pushes nothing.
    if (fnPreparePopup(ePOPUP_NUMBER_TERMS) != nullptr) fnPushPopup(ePOPUP_NUMBER_TERMS);
}

void GamePopupMgr::fnGamePopupVIPGetCoin() {
    // The reward flag is read as the permission before the call and cleared in the fill. A call
    // that opens nothing therefore keeps the reward, while a second call after an opening is
    // refused until the flag is set again.
    fnShowPopup<GamePopupVIPGetCoin>(ePOPUP_NUMBER_VIP_GET_COIN,
                                     fillBefore([](GamePopupVIPGetCoin*) { user()->setVIPDailyReward(false); }),
                                     user()->getVIPDailyReward());
}

void GamePopupMgr::fnGamePopupCreatureOverLimit() {
    fnShowPopup<GamePopupCreatureOverLimit>(ePOPUP_NUMBER_CREATURE_OVER_LIMIT);
}

void GamePopupMgr::fnGamePopupRoulette() {
    // A negative gift number blocks the roulette as well, but only after the request has been
    // made.
    if (!fnAskToOpen(ePOPUP_NUMBER_ROULETTE) || user()->getAttenceGift() < 0) return;
    // The roulette counts as opened from here on, even when its object cannot open this time.
    GameBase::getShareGameBase()->setAquariumRouletteIconFirstAction(!user()->getRouletteFirstOpen());
    // Lives until the method returns, so both updates below and anything written while the popup
    // opens fall inside one batch.
    const lumareef::UserDataBatch batch;
    // Must stay after the icon flag above, which reads whether the roulette was opened before; the
    // other way round it would read the state already updated.
    user()->fnRouletteFirstOpenUpdate();
    user()->fnAquariumRouletteActionUpdate();
    fnOpenPopup<GamePopupRoulette>(ePOPUP_NUMBER_ROULETTE);
}

void GamePopupMgr::fnGamePopupLackOfEventCoin(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco,
                                              eAQUARIUM_COLOR_KIND colour, eAQUARIUM_FISH_SIZE_KIND size) {
    // The creature, colour and size are handed over after the popup has become visible, and no
    // argument is tested for null here.
    fnShowPopup<GamePopupLackOfEventCoin>(
        ePOPUP_NUMBER_LACK_OF_EVENT_COIN,
        fillAfter([&](GamePopupLackOfEventCoin* popup) { popup->fnShow(fish, deco, colour, size); }));
}

void GamePopupMgr::fnGamePopupFirstRoulette() { fnShowPopup<GamePopupFirstRoulette>(ePOPUP_NUMBER_FIRST_ROULETTE); }

// With nothing to show the new object is dropped and nothing opens; the next call tries again.
void GamePopupMgr::fnGamePopupNews(bool /*flag*/) { fnShowPopup<GamePopupNews>(ePOPUP_NUMBER_NEWS); }

bool GamePopupMgr::fnGamePopupPuzzleResultRoulette() {
    // The empty braces stand for a fill that does nothing. True means that this very call opened
    // the popup: it is false without the user's flag, and also when the popup is already on top.
    return fnShowPopup<GamePopupPuzzleResultRoulette>(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, {},
                                                      user()->getFirstRoulettePopupShow()) != nullptr;
}

// Opens only while an event multiplier runs; otherwise the aquarium-entry chain goes on past it.
void GamePopupMgr::fnGamePopupEventInfo(tagEVENTINFO* event) {
    fnRequest(ePOPUP_NUMBER_EVENT_INFO);
    eng::log("### fnGamePopupEventInfo 1 ###");
    // A missing event is treated like one with nothing to announce, so the chain does not stall on
    // it.
    if (event == nullptr || !eventMultiplierRuns()) {
        eng::log("### fnGamePopupEventInfo 2 ###");
        fnEntryChainPastEventInfo(event);
        return;
    }
    eng::log("### fnGamePopupEventInfo 3 ###");
    // This check comes after the one above, so a popup already on top stops the call without
    // moving the chain on.
    if (fnIsTopPopup(ePOPUP_NUMBER_EVENT_INFO)) return;
    fnOpenPopup<GamePopupEventInfo>(ePOPUP_NUMBER_EVENT_INFO,
                                    fillBefore([event](GamePopupEventInfo* popup) { popup->fnUpdate(event); }));
}

void GamePopupMgr::fnGamePopupDailyMissionPuzzleList() {
    // The list is refreshed at every opening, so a reused object does not keep its old rows.
    fnShowPopup<GamePopupDailyMissionPuzzleList>(
        ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST,
        fillAfter([](GamePopupDailyMissionPuzzleList* popup) { popup->fnUpdate(); }));
}

void GamePopupMgr::fnGamePopupDailyMission() { fnShowPopup<GamePopupDailyMission>(ePOPUP_NUMBER_DAILY_MISSION); }

// Once it is up, its fixed-term event (if any) is announced over it.
void GamePopupMgr::fnGamePopupDailyMissionStart() {
    if (auto* popup = fnShowPopup<GamePopupDailyMissionStart>(ePOPUP_NUMBER_DAILY_MISSION_START)) {
        // fnShowPopup gives back a plain pointer, and the announcement runs more popup code, so
        // the object is held until that is over.
        const eng::RefPtr<GamePopupBase> keepAlive(popup);
        popup->fnFixedTermEventNotification();
    }
}

// Once per event version: the new version starts the fixed-term event before the announcement opens.
void GamePopupMgr::fnGamePopupNewFixedTermEventNotifiCation(tagEVENTINFO* event) {
    fnRequest(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION);
    // The null test stands first because the index is read from the event. An event that is not
    // new ends here, before the user data is touched.
    if (event == nullptr || !lumareef::event_notice::announcesNewVersion(event->index, user()->getFixedTermEventVersion()))
        return;
    // Done before the top check, so the new version is stored even when the announcement is
    // already on top and is not opened again.
    user()->fnFixedTermEventVersionUpdate(event->index);
    if (fnIsTopPopup(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION)) return;
    fnOpenPopup<GamePopupNewFixedTermEventNotifiCation>(
        ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION,
        fillBefore([event](GamePopupNewFixedTermEventNotifiCation* popup) { popup->fnUpdate(event); }));
}

void GamePopupMgr::fnGamePopupGetWordGoods(std::string word, eng::Color4B colour) {
    // The word and its colour are set before the popup shows; from then on fnTick moves it along,
    // and the back key waits for wordGoodsReady.
    fnShowPopup<GamePopupGetWordGoods>(ePOPUP_NUMBER_GET_WORD_GOODS,
                                       fillBefore([&](GamePopupGetWordGoods* popup) { popup->fnShow(word, colour); }));
}

void GamePopupMgr::fnGamePopupEventFinishNotice() {
    fnShowPopup<GamePopupEventFinishNotice>(ePOPUP_NUMBER_EVENT_FINISH_NOTICE);
}

void GamePopupMgr::fnGamePopupLackOfWord() { fnShowPopup<GamePopupLackOfWord>(ePOPUP_NUMBER_LACK_OF_WORD); }

void GamePopupMgr::fnGamePopupBuyCreature(FishBase* fish, DecoBase* deco) {
    // As in fnGoToInvenPopupView, exactlyOne has refused both and neither, so a null fish means
    // that deco is set.
    fnShowPopup<GamePopupBuyCreature>(ePOPUP_NUMBER_BUY_CREATURE, fillBefore([&](GamePopupBuyCreature* popup) {
                                          if (fish != nullptr) popup->fnBuyFish(fish);
                                          else popup->fnBuyDeco(deco);
                                      }),
                                      exactlyOne(fish, deco));
}

// --- the hidden refresh of the red dots ---

void GamePopupMgr::fnAquariumRedDotUpdate() {
    // Built hidden and off the stack; the next opening of a rebuilt kind replaces them anyway.
    auto buildHidden = [](ePOPUP_NUMBER kind) {
        // Calls the builder directly, because fnPreparePopup would add the popup before it was
        // filled and hidden. The result may be null, and then nothing is set on it.
        GamePopupBase* popup = lumareef::popupKind(kind).build();
        if (popup != nullptr) {
            popup->fnSetPopupNumber(kind);
            // Set before any of the hides below, so that the first setVisible(false) already finds
            // the flag.
            popup->setCloseNoAction(true);
        }
        return popup;
    };
    auto keep = [this](ePOPUP_NUMBER kind, GamePopupBase* popup) {
        // Called after the update and the hide, so the popup joins the manager already filled and
        // out of sight.
        addChild(popup);
        fnKeepPopupObject(kind, popup);
    };

    // An existing list is refreshed where it stands, whether it is open or hidden; a new one is
    // built only when there is none.
    if (auto* list = fnPopupAs<GamePopupPuzzleList>(ePOPUP_NUMBER_PUZZLE_LIST)) {
        list->fnUpdate();
    } else if (auto* fresh = dynamic_cast<GamePopupPuzzleList*>(buildHidden(ePOPUP_NUMBER_PUZZLE_LIST))) {
        fresh->setVisible(false);
        fresh->fnUpdate();
        keep(ePOPUP_NUMBER_PUZZLE_LIST, fresh);
    }

    if (auto* shop = fnPopupAs<GamePopupAquariumCreatureList>(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)) {
        // The refresh passes the fish tab, whichever tab the shop was last opened with.
        shop->fnUpdate(eCREATURE_SHOP_OPEN_FISH, false);
    } else if (auto* fresh =
                   dynamic_cast<GamePopupAquariumCreatureList*>(buildHidden(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST))) {
        fresh->setVisible(false);
        fresh->fnUpdate(eCREATURE_SHOP_OPEN_FISH, false);
        keep(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, fresh);
    }

    const eAQUARIUM_THEME theme = user()->getAquariumTheme();
    if (auto* picker = fnPopupAs<GamePopupTheme>(ePOPUP_NUMBER_THEME)) {
        // Set before fnUpdate in both branches, so that it already holds while the picker is being
        // filled.
        picker->setNotGuidePlay(true);
        picker->fnUpdate(theme);
    } else if (auto* fresh = dynamic_cast<GamePopupTheme*>(buildHidden(ePOPUP_NUMBER_THEME))) {
        fresh->setNotGuidePlay(true);
        fresh->fnUpdate(theme);
        // Here the hide follows the update, but it still comes before keep, so the picker is not
        // visible when it is added.
        fresh->setVisible(false);
        keep(ePOPUP_NUMBER_THEME, fresh);
    }
}
