// The popup kinds as one table: builder and per-kind rules of every number from 0 to 55.
#include "popup/popup_kind_table.h"

#include <array>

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
#include "popup/game_popup_opinion.h"
#include "popup/game_popup_option.h"
#include "popup/game_popup_review.h"
#include "popup/game_popup_terms.h"
#include "popup/game_popup_text_popup.h"
#include "popup/game_popup_tutorial_skip.h"

namespace lumareef {
namespace {

// A popup is born autoreleased: one that is never added to the manager is freed when the pool drains.
template <class Popup>
GamePopupBase* buildWithInit() {
    // Popup is the concrete class here, so fnInit is found without being virtual in the base. Each
    // instantiation is a separate function with the same signature, which lets its address stand
    // in the table.
    auto* popup = new Popup();
    // Any result of fnInit is dropped here. A kind that may find it has nothing to show needs a
    // builder of its own, as buildNews is.
    popup->fnInit();
    return popup;
}

// The same steps for the kinds whose set-up method is called initUI.
template <class Popup>
GamePopupBase* buildWithInitUI() {
    auto* popup = new Popup();
    popup->initUI();
    return popup;
}

// The message box is numbered before its buttons are wired.
GamePopupBase* buildMessageBox() {
    auto* popup = new GamePopupMessageBox();
    popup->fnSetPopupNumber(ePOPUP_NUMBER_MESSAGE_BOX);
    popup->initUI();
    return popup;
}

// Its frame is built by the fill, after construction.
GamePopupBase* buildLevelUp() { return new GamePopupLevelUp(); }

GamePopupBase* buildRoulette() {
    auto* popup = new GamePopupRoulette();
    // Set before fnInit, so that the flag is already in place while the popup is being filled.
    // This extra step is why the kind does not use buildWithInit.
    popup->setNotAlphaAction(true);
    popup->fnInit();
    return popup;
}

// With nothing to show the new object is only dropped: the pool, which holds its one reference, frees it.
GamePopupBase* buildNews() {
    auto* popup = new GamePopupNews();
    // The only builder here that can return null. isPopupKind still answers true for this kind,
    // because it looks at the builder's address and not at its result, so whoever calls the
    // builder has to test what comes back.
    return popup->fnInit() ? popup : nullptr;
}

using Z = PopupZ;
using C = PopupClose;
using B = PopupBack;
using O = PopupOutside;
using R = PopupReward;
using L = PopupRelease;

// Every asker without a value of its own (the locked-puzzle trial among them) logs its delivery as "3".
constexpr const char* kCommonRewardLog = "3";

// A kind with the common rules: ordered by its stack index, closed with the animation, the back key and an
// outside touch close it, a delivered reward closes it and the reward-offer manager releases it, reused while it
// lives, the event decoration shown. A number without a kind has these rules with no class and no builder.
constexpr PopupKind plain(ePOPUP_NUMBER kind, const char* name, PopupBuilder build) {
    // Designated initializers must follow the order in which PopupKind declares its fields. A
    // field added there should be given its common value here as well: one left out compiles and
    // silently takes its default in every row.
    return {.kind = kind,
            .className = name,
            .build = build,
            .z = Z::StackIndex,
            .close = C::Animated,
            .back = B::AsClose,
            .outside = O::Animated,
            .reward = R::Closes,
            .rebuilt = false,
            .release = L::AtCloseEnd,
            .decorationHidden = false,
            .keptAfterReward = false,
            .rewardLogValue = kCommonRewardLog};
}

// A gap still needs a row, because the table is read by position. The row carries its own number
// to satisfy indexedByNumber, and its null builder is what marks the number as having no kind.
constexpr PopupKind unused(int number) { return plain(ePOPUP_NUMBER(number), nullptr, nullptr); }

// The columns that are flags or values, given to with() beside the enum columns.
struct Rebuilt {};
struct HidesDecoration {};
struct KeptAfterReward {};
// Wraps the string so that it has a type of its own for with() to pick. Only the pointer is
// stored, so the text must live as long as the table; string literals do.
struct RewardLog {
    const char* value;
};
// The tags hold no data: their type alone chooses the overload of with(). Three bare bools would
// all select the same overload, and a row could not say which flag it meant.
constexpr Rebuilt kRebuilt{};
constexpr HidesDecoration kHidesDecoration{};
constexpr KeptAfterReward kKeptAfterReward{};

// The row comes in by value, so each overload changes a copy and the comma expression returns that
// copy. As every column has its own type, a row may list its changes in any order; if one column
// is given twice, the later value stays.
constexpr PopupKind with(PopupKind k, Z z) { return k.z = z, k; }
constexpr PopupKind with(PopupKind k, C c) { return k.close = c, k; }
constexpr PopupKind with(PopupKind k, B b) { return k.back = b, k; }
constexpr PopupKind with(PopupKind k, O o) { return k.outside = o, k; }
constexpr PopupKind with(PopupKind k, R r) { return k.reward = r, k; }
constexpr PopupKind with(PopupKind k, L l) { return k.release = l, k; }
// The flag overloads can only switch a flag on. That is enough because plain() starts all three as
// false.
constexpr PopupKind with(PopupKind k, Rebuilt) { return k.rebuilt = true, k; }
constexpr PopupKind with(PopupKind k, HidesDecoration) { return k.decorationHidden = true, k; }
constexpr PopupKind with(PopupKind k, KeptAfterReward) { return k.keptAfterReward = true, k; }
// Replaces the common "3" from plain(). The treasure box, for example, ends up with "0" and the
// roulette with "4".
constexpr PopupKind with(PopupKind k, RewardLog log) { return k.rewardLogValue = log.value, k; }
// Applies several changes from left to right. For the level-up row, with(row, Z::Fixed1000,
// kRebuilt, kHidesDecoration) first sets the order, then calls itself with the two flags left.
// With one change left, the matching overload above wins over this template because it is not a
// template, and that ends the recursion. An argument whose type has no overload does not compile.
template <class First, class... Rest>
constexpr PopupKind with(PopupKind k, First first, Rest... rest) {
    return with(with(k, first), rest...);
}

// Every row starts from the common rules of plain() and names only what differs, so a row without
// with() follows all of them. The roulette row, for example, changes its close, back-key,
// outside-touch and reward rules, is kept after a reward, logs "4" and hides the decoration, but
// keeps the common Z::StackIndex and L::AtCloseEnd. A new kind replaces the unused() row of its
// number or goes at the end together with a higher kLastPopupNumber; inserting a row in the middle
// would shift all that follow.
constexpr std::array<PopupKind, kLastPopupNumber + 1> kPopupKinds = {{
    unused(0),
    plain(ePOPUP_NUMBER_IMG_POPUP_BOX, "GamePopupImgPopupBox", &buildWithInitUI<GamePopupImgPopupBox>),
    with(plain(ePOPUP_NUMBER_HELP, "GamePopupHelp", &buildWithInitUI<GamePopupHelp>), O::Ignored, kHidesDecoration),
    plain(ePOPUP_NUMBER_MESSAGE_BOX, "GamePopupMessageBox", &buildMessageBox),
    with(plain(ePOPUP_NUMBER_THEME, "GamePopupTheme", &buildWithInit<GamePopupTheme>), kRebuilt),
    plain(ePOPUP_NUMBER_OPTION, "GamePopupOption", &buildWithInit<GamePopupOption>),
    unused(6),
    plain(ePOPUP_NUMBER_GO_TO_INVEN, "GamePopupGoToInven", &buildWithInit<GamePopupGoToInven>),
    plain(ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, "GamePopupAquariumOverLimit", &buildWithInit<GamePopupAquariumOverLimit>),
    plain(ePOPUP_NUMBER_CREATURE_COMPLETE, "GamePopupCreatureComplete", &buildWithInit<GamePopupCreatureComplete>),
    plain(ePOPUP_NUMBER_LACK_OF_COIN, "GamePopupLackOfCoin", &buildWithInit<GamePopupLackOfCoin>),
    with(plain(ePOPUP_NUMBER_LANGUAGE_CHANGE, "GamePopupLanguageChange", &buildWithInit<GamePopupLanguageChange>),
         C::LanguageToOptions, O::LanguageToOptions),
    with(plain(ePOPUP_NUMBER_GOOGLE_PLAY, "GamePopupGooglePlay", &buildWithInit<GamePopupGooglePlay>),
         C::GamesServiceToOptions, O::GamesServiceToOptions),
    with(plain(ePOPUP_NUMBER_ATTENDANCE, "GamePopupAttendance", &buildWithInit<GamePopupAttendance>), C::EntryChain,
         B::AttendanceCloseButton, O::Ignored),
    with(plain(ePOPUP_NUMBER_EXIT, "GamePopupExit", &buildWithInit<GamePopupExit>), Z::Above100),
    plain(ePOPUP_NUMBER_TEXT_POPUP, "GamePopupTextPopup", &buildWithInit<GamePopupTextPopup>),
    with(plain(ePOPUP_NUMBER_LEVEL_UP, "GamePopupLevelUp", &buildLevelUp), Z::Fixed1000, kRebuilt, kHidesDecoration),
    plain(ePOPUP_NUMBER_CONGRATS, "GamePopupCongrats", &buildWithInit<GamePopupCongrats>),
    plain(ePOPUP_NUMBER_REVIEW, "GamePopupReview", &buildWithInit<GamePopupReview>),
    plain(ePOPUP_NUMBER_OPINION, "GamePopupOpinion", &buildWithInit<GamePopupOpinion>),
    with(plain(ePOPUP_NUMBER_TUTORIAL_SKIP, "GamePopupTutorialSkip", &buildWithInit<GamePopupTutorialSkip>),
         kHidesDecoration),
    with(plain(ePOPUP_NUMBER_LOCK_PUZZLE_GAME, "GamePopupLockPuzzleGame", &buildWithInit<GamePopupLockPuzzleGame>),
         O::LockedPuzzleToList),
    plain(ePOPUP_NUMBER_THEME_UNLOCK_INFO, "GamePopupThemeUnlockInfo", &buildWithInit<GamePopupThemeUnlockInfo>),
    with(plain(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, "GamePopupAquariumCreatureList",
               &buildWithInit<GamePopupAquariumCreatureList>),
         kRebuilt, kHidesDecoration),
    with(plain(ePOPUP_NUMBER_PUZZLE_LIST, "GamePopupPuzzleList", &buildWithInit<GamePopupPuzzleList>), C::PuzzleList,
         O::PuzzleList, L::KeptHidden, kRebuilt),
    plain(ePOPUP_NUMBER_LEVEL_GUIDE, "GamePopupLevelGuide", &buildWithInit<GamePopupLevelGuide>),
    with(plain(ePOPUP_NUMBER_TREASURE_BOX, "GamePopupTreasureBox", &buildWithInit<GamePopupTreasureBox>),
         RewardLog{"0"}),
    with(plain(ePOPUP_NUMBER_TREASURE_BOX_RESULT, "GamePopupTreasureBoxResult",
               &buildWithInit<GamePopupTreasureBoxResult>),
         B::TreasureResultCloseButton, O::TreasureResult),
    with(plain(ePOPUP_NUMBER_ACHIEVEMENT, "GamePopupAchievement", &buildWithInit<GamePopupAchievement>),
         kHidesDecoration),
    with(plain(ePOPUP_NUMBER_HARD_PUZZLE, "GamePopupHardPuzzle", &buildWithInit<GamePopupHardPuzzle>), O::Ignored,
         kHidesDecoration),
    unused(30),
    unused(31),
    plain(ePOPUP_NUMBER_END_OF_EXPERIENCE, "GamePopupEndofExperience", &buildWithInit<GamePopupEndofExperience>),
    unused(33),
    plain(ePOPUP_NUMBER_GO_HOME, "GamePopupGoHome", &buildWithInit<GamePopupGoHome>),
    plain(ePOPUP_NUMBER_LOCK_CREATURE, "GamePopupLockCreature", &buildWithInit<GamePopupLockCreature>),
    plain(ePOPUP_NUMBER_CLOUD_SAVE_LOAD, "GamePopupCloudSaveLoad", &buildWithInit<GamePopupCloudSaveLoad>),
    // The start-up waits for the agreement: nothing else may close the terms.
    with(plain(ePOPUP_NUMBER_TERMS, "GamePopupTerms", &buildWithInit<GamePopupTerms>), B::Ignored, O::Ignored),
    unused(38),
    unused(39),
    with(plain(ePOPUP_NUMBER_VIP_GET_COIN, "GamePopupVIPGetCoin", &buildWithInit<GamePopupVIPGetCoin>),
         C::EntryChain, O::Ignored, kHidesDecoration),
    plain(ePOPUP_NUMBER_CREATURE_OVER_LIMIT, "GamePopupCreatureOverLimit", &buildWithInit<GamePopupCreatureOverLimit>),
    with(plain(ePOPUP_NUMBER_ROULETTE, "GamePopupRoulette", &buildRoulette), C::EntryChain,
         B::RouletteUnlessSpinning, O::Ignored, R::StaysOpen, kKeptAfterReward, RewardLog{"4"}, kHidesDecoration),
    plain(ePOPUP_NUMBER_LACK_OF_EVENT_COIN, "GamePopupLackOfEventCoin", &buildWithInit<GamePopupLackOfEventCoin>),
    with(plain(ePOPUP_NUMBER_FIRST_ROULETTE, "GamePopupFirstRoulette", &buildWithInit<GamePopupFirstRoulette>),
         kHidesDecoration),
    plain(ePOPUP_NUMBER_NEWS, "GamePopupNews", &buildNews),
    with(plain(ePOPUP_NUMBER_PUZZLE_RESULT_ROULETTE, "GamePopupPuzzleResultRoulette",
               &buildWithInit<GamePopupPuzzleResultRoulette>),
         B::RouletteUnlessSpinning, O::Ignored, R::StaysOpen, kKeptAfterReward, RewardLog{"5"}, kHidesDecoration),
    with(plain(ePOPUP_NUMBER_EVENT_INFO, "GamePopupEventInfo", &buildWithInit<GamePopupEventInfo>), C::EntryChain),
    with(plain(ePOPUP_NUMBER_DAILY_MISSION_PUZZLE_LIST, "GamePopupDailyMissionPuzzleList",
               &buildWithInit<GamePopupDailyMissionPuzzleList>),
         C::EntryChain),
    with(plain(ePOPUP_NUMBER_DAILY_MISSION, "GamePopupDailyMission", &buildWithInit<GamePopupDailyMission>),
         R::StaysOpen, kKeptAfterReward, RewardLog{"6"}),
    with(plain(ePOPUP_NUMBER_DAILY_MISSION_START, "GamePopupDailyMissionStart",
               &buildWithInit<GamePopupDailyMissionStart>),
         R::StaysOpen),
    with(plain(ePOPUP_NUMBER_NEW_FIXED_TERM_EVENT_NOTIFICATION, "GamePopupNewFixedTermEventNotifiCation",
               &buildWithInit<GamePopupNewFixedTermEventNotifiCation>),
         R::StaysOpen),
    with(plain(ePOPUP_NUMBER_GET_WORD_GOODS, "GamePopupGetWordGoods", &buildWithInit<GamePopupGetWordGoods>),
         B::WordGoodsCloseButtonWhenReady, O::Ignored, R::StaysOpen),
    with(plain(ePOPUP_NUMBER_EVENT_FINISH_NOTICE, "GamePopupEventFinishNotice",
               &buildWithInit<GamePopupEventFinishNotice>),
         R::StaysOpen),
    with(plain(ePOPUP_NUMBER_LACK_OF_WORD, "GamePopupLackOfWord", &buildWithInit<GamePopupLackOfWord>),
         R::StaysOpen),
    with(plain(ePOPUP_NUMBER_BUY_CREATURE, "GamePopupBuyCreature", &buildWithInit<GamePopupBuyCreature>),
         R::StaysOpen),
}};

constexpr bool indexedByNumber() {
    // Compares each row's number with its position. If the rows of 28 and 29 were swapped, the
    // loop would stop at i = 28, where it finds kind 29, and return false.
    for (size_t i = 0; i < kPopupKinds.size(); ++i)
        if (kPopupKinds[i].kind != static_cast<int>(i)) return false;
    return true;
}
// Evaluated while compiling, so it costs nothing at run time. popupKind does not search, and
// without this check a misplaced row would quietly give one popup the builder and rules of
// another.
static_assert(indexedByNumber(), "every row stands at its own number");

}  // namespace

// Always returns a usable row, as a reference into the constant table that stays valid while the
// program runs. Numbers outside the table, such as -1 or 56, get row 0: the common rules with no
// class name and no builder. The returned kind is then 0 and not the number asked for.
const PopupKind& popupKind(int number) {
    // The range is tested while the number is still signed; converted to size_t first, -1 would
    // become a huge index.
    if (number < 0 || number > kLastPopupNumber) return kPopupKinds[0];
    return kPopupKinds[static_cast<size_t>(number)];
}

// Answers for any int, since numbers outside the table fall back to row 0 and its null builder. So
// 37 gives true, while 38, an unused row, and 56, past the end, both give false. Ask this, or test
// build itself, before calling a row's builder.
bool isPopupKind(int number) { return popupKind(number).build != nullptr; }

}  // namespace lumareef
