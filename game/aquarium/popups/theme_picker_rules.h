// The theme picker's decisions over plain values: how the themes fall into rows, how an item looks for the
// player's level and the chosen theme, what a tap on a theme and the OK button do, and the buttons' guard.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lumareef::theme_picker {

// A theme's opening level that marks it as not yet available: listed, never chosen.
inline constexpr int32_t kNotYetAvailableLevel = 9999;

// --- the rows ---
// In design units of a row.
inline constexpr float kRowWidth = 530.f;
inline constexpr float kRowHeight = 422.f;
inline constexpr float kLeftItemX = 131.f;
inline constexpr float kRightItemX = 396.f;
inline constexpr float kItemY = 232.f;
inline constexpr std::size_t kItemsPerRow = 2;

struct ItemSpot {
    std::size_t theme = 0;  // the theme's position in the table
    float x = 0.f;
    float y = 0.f;
};
// Themes in table order, two to a row; an odd last theme has a row of its own, on the left.
std::vector<std::vector<ItemSpot>> themeRows(std::size_t themeCount);

// --- an item ---
struct ItemLook {
    bool notYetAvailable = false;  // the "not yet available" text instead of the name
    bool lockShown = false;
    bool markerShown = false;      // the selection marker
    bool bindRedDot = false;       // open: the red dot follows the theme's red-dot state
};
ItemLook itemLook(int32_t limitLevel, int32_t level, int32_t theme, int32_t chosen);

// The "not yet available" text takes a tighter line in the languages of the game's own font.
bool tighterNotYetLine(std::string_view language);
inline constexpr float kNotYetLineReduction = 10.f;

// --- a tap on a theme ---
enum class ThemeTap : int32_t {
    Ignored,         // a theme not yet available
    Choose,          // chosen in the picker
    ChooseAndNotice  // chosen, and the unlock notice opens for it
};
// `levelAtUpdate` is the level the item saw at its last refresh.
ThemeTap themeTap(int32_t limitLevel, int32_t levelAtUpdate);

// --- the OK button ---
enum class ThemeOk : int32_t {
    Nothing,       // the chosen theme is not in the table
    UnlockNotice,  // locked: the unlock notice opens, without the button sound
    Close,         // already the current theme: the picker only closes
    Change         // the chosen theme becomes current under one screen change
};
struct ThemeOkFacts {
    bool chosenInTable = false;
    int32_t limitLevel = 0;  // the chosen theme's
    int32_t level = 0;
    int32_t chosen = 0;
    int32_t current = 0;
};
ThemeOk themeOk(const ThemeOkFacts& facts);
// Whether that answer plays the button sound.
bool themeOkSound(ThemeOk ok);

// --- the buttons' guard ---
// The questions are asked in this order, each only when the ones before it passed: the guide's question
// ends a guide that points at a button, so it must not be asked for a touch the tutorial refuses.
class GuardQueries {
public:
    virtual ~GuardQueries() = default;
    virtual bool onTop() = 0;           // the popup's number is on top of the stack
    virtual bool tutorialAllows() = 0;
    virtual bool guideAllows() = 0;     // after handing the touch to the guide: none, or the play guide
    virtual bool levelUpLock() = 0;
};
enum class Guard : int32_t {
    Feedback,  // not a touch-ended: only the pressed feedback
    Refused,   // a touch-ended the guard refuses: nothing at all
    Acts       // a touch-ended that acts, with the pressed feedback
};
struct GuardSteps {
    bool stackTop = true;  // the list's theme buttons have no stack-top test
    bool guide = true;
};
Guard guard(bool touchEnded, GuardSteps steps, GuardQueries& queries);

}  // namespace lumareef::theme_picker
