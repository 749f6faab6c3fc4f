// The shop's notices around a purchase.
#include "aquarium/popups/creature_buy_notice_rules.h"

#include <array>

#include "aquarium/popups/creature_shop_tables_rules.h"

namespace lumareef::creature_shop {

namespace {

// Decides what the shop's notices show and where their buttons lead, returning plain values that a
// caller then acts on. The tables are constant, and the one outside call is newMissionsDue, made
// in dailyMissionRoute. Both shortage notices can end in dailyMissionRoute: lackOfWordRoute goes
// there directly, lackOfEventCoinRoute after testing the creature's group. The text and the route
// of the event-coin notice are chosen separately from the same fish, group and event facts, so a
// caller must pass both functions the same values.
constexpr std::array<NoticeRoute, 6> kNoticeRoutes{{
    {ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, NoticeButton::Ok, true, true},
    {ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT, NoticeButton::Close, false, false},
    {ePOPUP_NUMBER_CREATURE_OVER_LIMIT, NoticeButton::Ok, false, false},
    {ePOPUP_NUMBER_CREATURE_OVER_LIMIT, NoticeButton::Close, false, false},
    {ePOPUP_NUMBER_CREATURE_COMPLETE, NoticeButton::Ok, false, false},
    {ePOPUP_NUMBER_CREATURE_COMPLETE, NoticeButton::Close, false, false},
}};

constexpr int32_t kCollectionNameText = 166;
constexpr const char* kFishMedal = "popup/common/fish_medal.png";
constexpr const char* kDecoMedal = "popup/common/deco_medal.png";

constexpr int32_t kPlayTitle = 353;
constexpr int32_t kOkTitle = 293;
constexpr float kHolderSide = 200.f;
constexpr float kHolderY = 344.f;
constexpr float kHolderSideWithExtra = 160.f;
constexpr float kHolderYWithExtra = 384.f;
constexpr float kMessageY = 181.f;
constexpr float kShiftWithoutCreature = 100.f;
constexpr float kExtraGap = 20.f;

constexpr int32_t kLockedMessage = 194;          // filled with the clears missing
constexpr int32_t kLockedAnyKindMessage = 226;
constexpr int32_t kTrialEndedCaption = 186;
constexpr int32_t kTrialEndedMessage = 187;
constexpr int32_t kTrialEndedAnyKindMessage = 225;

constexpr LackTexts kPlainLack{176, 177};
// By creature group 0 to 12 while an event runs.
constexpr std::array<LackTexts, 13> kLackByGroup{{
    kPlainLack, kPlainLack, {453, 451}, {458, 456}, {581, 588}, {581, 588}, {665, 588},
    {581, 588}, {666, 588}, {581, 588}, {581, 588}, {667, 588}, {581, 588},
}};
// Groups 2 to 12 are also the rows of kLackByGroup that differ from the plain texts. Change the
// two together, or the notice's words and its button's route disagree.
constexpr int32_t kFirstFixedTermGroup = 2;
constexpr int32_t kLastFixedTermGroup = 12;
constexpr int32_t kBoardsClearedText = 410;

}  // namespace

// The pointer leads into the constant table, so it stays valid and is not the caller's to free.
// The caller has to test it before use.
const NoticeRoute* noticeRoute(ePOPUP_NUMBER popup, NoticeButton button) {
    for (const NoticeRoute& route : kNoticeRoutes) {
        if (route.popup == popup && route.button == button) return &route;
    }
    return nullptr;
}

std::optional<CollectionNotice> collectionNotice(bool onTopOrClosing, std::optional<int32_t> fishName,
                                                 std::optional<int32_t> decoName) {
    // Comparing the two has_value results turns away both and neither in one test. Past this line
    // exactly one name is set, which is what lets the lines below dereference decoName whenever
    // fishName is empty.
    if (onTopOrClosing || fishName.has_value() == decoName.has_value()) return std::nullopt;
    CollectionNotice notice;
    notice.nameText = kCollectionNameText;
    notice.medal = fishName ? kFishMedal : kDecoMedal;
    notice.creatureName = fishName ? *fishName : *decoName;
    return notice;
}

LockLayout lockLayout(float frameWidth, bool creatureShown, bool extraText, bool kindToPlay) {
    LockLayout layout;
    layout.holder = creatureShown;
    if (creatureShown) {
        // The holder is square: 200 a side at height 344, or 160 at height 384 beside an extra
        // line. Without a creature its size and position stay zero.
        layout.holderWidth = layout.holderHeight = extraText ? kHolderSideWithExtra : kHolderSide;
        layout.holderX = frameWidth / 2.f;
        layout.holderY = extraText ? kHolderYWithExtra : kHolderY;
    }
    // Without a creature the texts move up into its place.
    const float shift = creatureShown ? 0.f : kShiftWithoutCreature;
    layout.messageY = kMessageY + shift;
    layout.extraShown = extraText;
    // The shift is added here as well as to messageY. Without a creature the message goes from 181
    // to 281 and this gap from 20 to 120.
    layout.extraAboveMessage = extraText ? kExtraGap + shift : 0.f;
    layout.okTitle = kindToPlay ? kPlayTitle : kOkTitle;
    return layout;
}

// The order of the tests matters: enough clears or a coin opening wins first, so an ended trial
// counts only while the kind is still locked.
LockOkDecision lockOk(const LockOkFacts& facts) {
    LockOkDecision decision;
    if (!facts.kindToPlay) return decision;
    if (facts.prerequisiteClears >= facts.clearsNeeded || facts.openedWithCoins) {
        // With 30 stages, 29 clears start the kind and 30 lead to the congratulations.
        if (facts.kindClears < facts.stageTotal) {
            decision.kindToStart = facts.kind;
            decision.action = LockOkAction::ScreenChange;
            decision.markKindSeen = true;
            return decision;
        }
        decision.action = LockOkAction::Congrats;
        decision.popup = ePOPUP_NUMBER_CONGRATS;
        decision.message = facts.puzzleName;
        return decision;
    }
    decision.action = LockOkAction::Notice;
    // Above zero here, because enough clears have already returned: 10 needed and 7 made leave 3.
    decision.remaining = facts.clearsNeeded - facts.prerequisiteClears;
    // The fifth trial clear ends the trial; with four or fewer the ordinary locked notice below is
    // chosen.
    if (facts.openedForTrial && facts.trialClears >= kTrialClearsAllowed) {
        decision.popup = ePOPUP_NUMBER_END_OF_EXPERIENCE;
        decision.caption = kTrialEndedCaption;
        decision.message = facts.anyKindPrerequisite ? kTrialEndedAnyKindMessage : kTrialEndedMessage;
        return decision;
    }
    decision.popup = ePOPUP_NUMBER_LOCK_PUZZLE_GAME;
    decision.caption = text::kLockedCaption;
    decision.message = facts.anyKindPrerequisite ? kLockedAnyKindMessage : kLockedMessage;
    return decision;
}

LackTexts lackOfEventCoinTexts(bool fishShown, int32_t group, bool eventRunning) {
    // Groups outside 0 to 12 fall back to the plain texts, which keeps the index below inside the
    // table.
    if (!fishShown || !eventRunning || group < 0 || std::size_t(group) >= kLackByGroup.size()) return kPlainLack;
    return kLackByGroup[std::size_t(group)];
}

LackRoute dailyMissionRoute(DailyMissionFacts& facts) {
    LackRoute route;
    // Only a count of exactly 1 with no current step reaches the congratulations; 0 or 2 leads to
    // the missions.
    if (facts.currentStep || facts.boardsCleared != 1) {
        // Asking can set new missions up, so it happens on this branch alone. An empty function
        // counts as not due, since calling it would throw.
        const bool due = facts.newMissionsDue && facts.newMissionsDue();
        route.next = due ? ePOPUP_NUMBER_DAILY_MISSION_START : ePOPUP_NUMBER_DAILY_MISSION;
        return route;
    }
    route.next = ePOPUP_NUMBER_CONGRATS;
    route.congratsText = kBoardsClearedText;
    route.countdown = true;
    return route;
}

LackRoute lackOfEventCoinRoute(bool fishShown, int32_t group, bool eventRunning, DailyMissionFacts& facts) {
    if (fishShown && eventRunning && group >= kFirstFixedTermGroup && group <= kLastFixedTermGroup) {
        return dailyMissionRoute(facts);
    }
    LackRoute route;
    route.next = ePOPUP_NUMBER_ROULETTE;
    return route;
}

LackRoute lackOfWordRoute(DailyMissionFacts& facts) { return dailyMissionRoute(facts); }

}  // namespace lumareef::creature_shop
