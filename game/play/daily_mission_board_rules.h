// The daily-mission board's cells, reward bubbles and payouts, as plain values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumareef {

// Steps of one board; steps are numbered on across boards.
inline constexpr int kMissionBoardSteps = 20;

struct MissionRgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const MissionRgb&) const = default;
};
inline constexpr MissionRgb kMissionTileOpen{0, 134, 169};
inline constexpr MissionRgb kMissionTileCleared{156, 201, 58};

// What a cell of a step shows and where, in the board's own coordinates.
struct MissionCellLayout {
    float x = 0.f;
    float y = 0.f;
    int number = 0;          // the step within its board, 1..20
    bool endTile = false;    // the start/end tile of steps 1, 20, 21 and 40
    bool tile = false;       // the plain numbered tile of other steps without reward
    bool box = false;        // the present box; decided by rewardType alone
    bool numberShown = false;
    const char* endTilePicture = nullptr;
    MissionRgb tint;         // of the plain tile
};

MissionCellLayout missionCellLayoutOf(int step, int rewardType, bool cleared);

// Pictures of a present box: an opened box shows the empty chest; a closed one an invisible button under
// the chest skeleton.
struct MissionBoxPictures {
    const char* button = nullptr;
    bool buttonShown = false;         // opacity 255, else 0
    const char* skeletonJson = nullptr;  // none for an opened box
    const char* skeletonAtlas = nullptr;
};

MissionBoxPictures missionBoxPicturesOf(bool opened, bool wordEvent);

// The currencies a step pays.
enum class MissionCurrency { None = 0, Coins = 1, EventCoins = 2, FixedTermCoins = 3 };

struct MissionRewardFacts {
    bool eventRuns = false;   // a timed event ran when the panel was built
    bool wordEvent = false;   // ... and it is the word event
    int rewardType = 0;
    int eventType = 0;
    int rewardCount = 0;
    int eventCount = 0;
};

// While an event runs a step pays its event columns, otherwise its reward columns; anything but 1..3 pays
// nothing.
MissionCurrency missionCurrencyOf(const MissionRewardFacts& facts);
int missionRewardCountOf(const MissionRewardFacts& facts);

// Which of the three sizing rules a bubble is built by.
enum class MissionBubbleRow { EndTileAtBuild, OtherAtBuild, Opening };

struct MissionBubbleLook {
    MissionCurrency icon = MissionCurrency::None;  // None: an empty bubble
    bool iconFromSheet = false;  // the coin icon is a sprite-sheet frame; the others are files
    std::string iconPath;
    bool fitHeight = false;      // scale the icon to `iconSize` high, else wide
    float iconSize = 0.f;        // design units
    bool countShown = false;
    int count = 0;
    float gap = 0.f;             // between icon and count, design units
    float lift = 0.f;            // of the content above the bubble's centre, design units
};

// `eventFolder` is the running event's skin folder (its candy icon).
MissionBubbleLook missionBubbleOf(const MissionRewardFacts& facts, MissionBubbleRow row, std::string_view eventFolder);

// How the board goes on once a box has paid.
enum class MissionContinue {
    AfterOneSecond,  // nothing lands: the board goes on after 1 s, as it does for coins
    OnLanding,       // when the flying currency icon lands
    OnNoticeClose,   // the letter notice's close brings the panel back, and its arrival goes on
};

enum class MissionFlight { None, Coins, Icon };

struct MissionPayout {
    MissionCurrency currency = MissionCurrency::None;  // what is added to the player's stores
    int count = 0;
    int bar = 1;                 // the currency bar shown (1..3), 0 for none
    MissionFlight flight = MissionFlight::None;
    std::string flightIcon;      // for MissionFlight::Icon
    float flightScale = 0.f;
    MissionContinue next = MissionContinue::AfterOneSecond;
};

// `letterDrawn`: the word event gave a letter, whose notice opens.
MissionPayout missionPayoutOf(const MissionRewardFacts& facts, bool letterDrawn, std::string_view eventFolder);

// The word event's letter column of a step.
int missionWordColumnOf(int step);

// The event skin's candy icon.
std::string missionCandyIconPath(std::string_view eventFolder);

}  // namespace lumareef
