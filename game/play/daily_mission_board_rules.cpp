// The daily-mission board's cells, reward bubbles and payouts.
#include "play/daily_mission_board_rules.h"

#include "base/text_format.h"

namespace lumareef {

namespace {

// Turns a mission step and its reward columns into plain values: where its cell sits and what it
// shows, which chest pictures it uses, how its reward bubble is sized, and what its box pays.
// Bubble and payout both take currency and count through the same two helpers, so the amount shown
// and the amount paid come from the same columns. The functions keep no state and can be called in
// any order; acting on the values is left to the caller.
constexpr float kColumnX[4] = {94.f, 201.f, 308.f, 415.f};
constexpr float kRowY[5] = {500.f, 403.f, 307.f, 214.f, 115.f};
constexpr int kColumns = 4;

constexpr const char* kEndTileOpen = "daily_startend.png";
constexpr const char* kEndTileCleared = "daily_startend_02.png";
constexpr const char* kCoinIcon = "popup_coin_35.png";
constexpr const char* kEventCoinIcon = "common/event_coin.png";

// Takes the running step, not the number within the board, so 20 and 21 both match: the end of one
// board and the start of the next.
bool isEndTileStep(int step) { return step == 1 || step == 20 || step == 21 || step == 40; }

// The range check comes before the cast, so a stray value such as 7 becomes None and the switches
// below meet only named currencies.
MissionCurrency currencyOfKind(int kind) {
    return kind >= 1 && kind <= 3 ? MissionCurrency(kind) : MissionCurrency::None;
}

}  // namespace

MissionCellLayout missionCellLayoutOf(int step, int rewardType, bool cleared) {
    MissionCellLayout cell;
    // A damaged step number still lands on the board.
    const int index = ((step - 1) % kMissionBoardSteps + kMissionBoardSteps) % kMissionBoardSteps;
    // Step 6 has index 5, so row 1 and column 1; the odd row mirrors that to column 2, giving x
    // 308, y 403. Step 25 wraps to index 4 and is numbered 5. Step 0 wraps to index 19, the last
    // cell.
    const int row = index / kColumns;
    const int column = index % kColumns;
    // The path snakes: odd rows run right to left.
    cell.x = kColumnX[row % 2 == 0 ? column : kColumns - 1 - column];
    cell.y = kRowY[row];
    cell.number = index + 1;
    // Independent of the end tile: step 20 with a reward has both box and end tile, and then
    // neither plain tile nor number.
    cell.box = rewardType != 0;
    cell.endTile = isEndTileStep(step);
    if (cell.endTile) cell.endTilePicture = cleared ? kEndTileCleared : kEndTileOpen;
    cell.tile = !cell.endTile && !cell.box;
    cell.numberShown = !cell.box;
    cell.tint = cleared ? kMissionTileCleared : kMissionTileOpen;
    return cell;
}

MissionBoxPictures missionBoxPicturesOf(bool opened, bool wordEvent) {
    if (opened) {
        return {wordEvent ? "aquarium/treasurebox/newyear_chest_empty.png" : "aquarium/treasurebox/chest_empty.png",
                true, nullptr, nullptr};
    }
    if (wordEvent) {
        return {"aquarium/treasurebox/newyear_chest_lock_hide.png", false, "aquarium/treasurebox/newyearchest.json",
                "aquarium/treasurebox/newyearchest.atlas"};
    }
    return {"aquarium/treasurebox/chest_lock_hide.png", false, "aquarium/treasurebox/chest.json",
            "aquarium/treasurebox/chest.atlas"};
}

// Must pick its column by the same flag as the count below, or one column's currency would be
// paired with the other's amount.
MissionCurrency missionCurrencyOf(const MissionRewardFacts& facts) {
    return currencyOfKind(facts.eventRuns ? facts.eventType : facts.rewardType);
}

int missionRewardCountOf(const MissionRewardFacts& facts) {
    return facts.eventRuns ? facts.eventCount : facts.rewardCount;
}

std::string missionCandyIconPath(std::string_view eventFolder) {
    return formatText("eventskin/%s/icon_candy.png", {eventFolder});
}

MissionBubbleLook missionBubbleOf(const MissionRewardFacts& facts, MissionBubbleRow row, std::string_view eventFolder) {
    MissionBubbleLook look;
    look.icon = missionCurrencyOf(facts);
    // Without an event a step can only pay coins or event coins.
    if (!facts.eventRuns && look.icon == MissionCurrency::FixedTermCoins) look.icon = MissionCurrency::None;
    switch (look.icon) {
        // A fresh look drops anything set so far, so the bubble has no icon and no count.
        case MissionCurrency::None: return MissionBubbleLook{};
        case MissionCurrency::Coins: look.iconPath = kCoinIcon; look.iconFromSheet = true; break;
        case MissionCurrency::EventCoins: look.iconPath = kEventCoinIcon; break;
        case MissionCurrency::FixedTermCoins: look.iconPath = missionCandyIconPath(eventFolder); break;
    }
    const bool fixedTerm = look.icon == MissionCurrency::FixedTermCoins;
    look.countShown = !(fixedTerm && facts.wordEvent);  // the word event's letter is the reward
    look.count = missionRewardCountOf(facts);
    if (row == MissionBubbleRow::OtherAtBuild) {
        // Sizing looks at the reward column even while an event pays. With event type 3, reward
        // type 1 gives an icon 30 high, and reward type 2 one 30 wide; with event type 1 and
        // reward type 1 it is 20 wide.
        look.fitHeight = fixedTerm && facts.rewardType != 2;
        look.iconSize = facts.rewardType == 2 || look.fitHeight ? 30.f : 20.f;
        look.gap = 5.f;
    } else {
        look.fitHeight = fixedTerm;
        look.iconSize = 30.f;
        look.gap = 10.f;
    }
    look.lift = row == MissionBubbleRow::EndTileAtBuild || facts.rewardType == 1 ? 7.f : 5.f;
    return look;
}

// Starts from the defaults, bar 1, no flight and going on after one second, and each case changes
// only what differs; coins keep that bar and wait. The letter check must stay last, since it
// overrides the landing set by the cases.
MissionPayout missionPayoutOf(const MissionRewardFacts& facts, bool letterDrawn, std::string_view eventFolder) {
    MissionPayout pay;
    pay.currency = missionCurrencyOf(facts);
    pay.count = missionRewardCountOf(facts);
    switch (pay.currency) {
        case MissionCurrency::Coins:
            pay.flight = MissionFlight::Coins;
            break;
        case MissionCurrency::EventCoins:
            pay.bar = 2;
            pay.flight = MissionFlight::Icon;
            pay.flightIcon = kEventCoinIcon;
            pay.flightScale = 0.55f;
            pay.next = MissionContinue::OnLanding;
            break;
        case MissionCurrency::FixedTermCoins:
            // Currency None is what keeps the word event from paying here; the count stays filled
            // in, so read the currency first.
            if (facts.wordEvent) {
                pay.currency = MissionCurrency::None;  // the letter is the reward
                pay.bar = 0;
            } else {
                pay.bar = 3;
                pay.flight = MissionFlight::Icon;
                pay.flightIcon = missionCandyIconPath(eventFolder);
                pay.flightScale = 0.8f;
                pay.next = MissionContinue::OnLanding;
            }
            break;
        case MissionCurrency::None:
            pay.count = 0;
            break;
    }
    // Once a notice opens, its close leads on; the landing or the 1 s would move the board while it is hidden.
    if (letterDrawn) pay.next = MissionContinue::OnNoticeClose;
    return pay;
}

// Matches exact steps without wrapping by board: 4 gives column 0 and 12 column 1, while every
// other step, 24 included, gives 2.
int missionWordColumnOf(int step) {
    if (step == 4) return 0;
    if (step == 12) return 1;
    return 2;
}

}  // namespace lumareef
