// The popup kinds as one table: how each is built, ordered, closed, meets the back key and outside touches, is kept,
// takes a delivered reward and wears the event decoration.
#pragma once

#include <cstdint>

#include "popup/popup_numbers.h"

class GamePopupBase;

namespace lumareef {

// Local z-order of a popup from its index in the stack.
enum class PopupZ : uint8_t {
    StackIndex,  // the index itself
    Above100,    // the index + 100: the exit popup stays over everything opened with it
    Fixed1000,   // always 1000: the level-up popup
};

// What closing the kind through the manager does.
enum class PopupClose : uint8_t {
    Animated,             // the animated close, then the release at its end
    LanguageToOptions,    // hidden at once and kept; the options popup opens again
    GamesServiceToOptions,  // the animated close; the options popup opens again
    PuzzleList,           // hidden at once (the list keeps its object) and told to lower its drawing
    EntryChain,           // the animated close; the aquarium-entry chain goes on from here
};

// What the back key does while the kind is on top.
enum class PopupBack : uint8_t {
    AsClose,              // the kind's close, applied to the top entry
    RouletteUnlessSpinning,
    AttendanceCloseButton,
    TreasureResultCloseButton,
    WordGoodsCloseButtonWhenReady,
    Ignored,              // taken and dropped: the popup waits for its own answer
};

// What a touch that ends outside the frame of the kind on top does.
enum class PopupOutside : uint8_t {
    Ignored,              // only the z-order pass
    Animated,
    LanguageToOptions,
    GamesServiceToOptions,
    LockedPuzzleToList,   // hidden at once; a rebuilt puzzle list opens
    PuzzleList,
    TreasureResult,       // the chest opens, or the coins fly to the counter
};

// What a delivered reward offer does to the kind.
enum class PopupReward : uint8_t {
    StaysOpen,
    Closes,
};

// How the kind's object leaves when it is closed.
enum class PopupRelease : uint8_t {
    AtCloseEnd,   // released when its close ends; the next opening builds it again
    KeptHidden,   // every close hides it at once and keeps the object for the next opening
};

// Constructs a popup and runs the initialisation its kind uses; null when it has nothing to show.
using PopupBuilder = GamePopupBase* (*)();

struct PopupKind {
    ePOPUP_NUMBER kind;
    const char* className;  // the engine type name of the built object; null for numbers without a kind
    PopupBuilder build;
    PopupZ z;
    PopupClose close;
    PopupBack back;
    PopupOutside outside;
    PopupReward reward;
    bool rebuilt;  // the existing object is removed and a new one built on every opening
    PopupRelease release;
    bool decorationHidden;  // the kind's own look clashes with the running event's decoration on its frame
    // After delivering the kind's reward the reward-offer manager leaves the object to the kind's own completion
    // (the roulettes stay open, the mission board closes itself) instead of releasing it.
    bool keptAfterReward;
    const char* rewardLogValue;  // the analytics value sent when the kind's reward is delivered
};

// The rules of a number; numbers outside 1..55 and the unused ones give an entry without a class.
const PopupKind& popupKind(int number);
// Whether the number names a popup kind.
bool isPopupKind(int number);

}  // namespace lumareef
