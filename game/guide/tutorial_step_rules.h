// What each tutorial step shows: its text, catcher, arrow, report and the character's move, as one row a step.
#pragma once

#include "guide/tutorial_numbers.h"

namespace lumareef {

// The nodes the steps point at; other screens register them with the manager.
enum class TutorialTarget { None, AquariumBtn, FishSlotBtn, FatherFish, GameBtn, GameSlotBtn };

enum class TutorialArrow { None, Down, Up };

// Where a move goes.
enum class TutorialMoveTo {
    Stay,              // no move
    Point,             // the row's design point
    RightAboveTarget,  // beside the target's top, to its right
    LeftAboveTarget,   // beside the target's top, to its left
    RightEdgeOwnY,     // the row's x, at the character's own height
};

// Where the time of a move is measured from: the points differ from the move's own on purpose, so that the
// walks keep their pace whatever the screen.
enum class TutorialTimeFrom { Point, Current };
enum class TutorialTimeTo { Point, MoveEnd };

struct TutorialPoint {
    float x = 0.f;
    float y = 0.f;
};

inline constexpr float kTutorialNoDelay = -1.f;  // seconds: "at once" / "never" in the fields that say so

inline constexpr float kTutorialSlowWalk = 252.f;  // design units a second
inline constexpr float kTutorialWalk = 504.f;
inline constexpr float kTutorialToButton = 100.f;
inline constexpr float kTutorialArrowAfterMove = 2.f;
inline constexpr float kTutorialPopIn = 0.6f;  // 0.3 + 0.2 + 0.1 of the balloon's bounce

struct TutorialStepRow {
    eTUTORIAL_NUM step = eTUTORIAL_NUM_NONE;
    int text = 0;  // language text; 0 keeps the last
    bool catcher = false;
    TutorialArrow arrow = TutorialArrow::None;
    TutorialTarget target = TutorialTarget::None;  // of the arrow, and of the move where it goes by the target
    float arrowShowAfterMove = kTutorialNoDelay;    // seconds after the move has ended; none: visible at once
    bool arrowFollowsTargetScale = false;
    const char* analytics = nullptr;  // label sent as the step starts
    // The character, in design units and seconds.
    bool placed = false;
    TutorialPoint place{};
    bool bubbleHiddenOnPlace = false;
    float moveDelay = 0.f;
    TutorialMoveTo moveTo = TutorialMoveTo::Stay;
    TutorialPoint moveTarget{};
    TutorialTimeFrom timeFrom = TutorialTimeFrom::Current;
    TutorialPoint timeFromPoint{};
    TutorialTimeTo timeTo = TutorialTimeTo::MoveEnd;
    TutorialPoint timeToPoint{};
    float speed = kTutorialWalk;
    bool eased = false;  // sine in
    bool greetsAfterMove = false;
    // The balloon.
    float balloonAfterMove = kTutorialNoDelay;  // none: stays hidden
    float balloonSoundWait = 0.f;  // between showing the balloon at scale 0 and its sound and bounce
    int balloonSounds = 1;
    // The step animation; while it runs the step waits and the arrows stay as they are.
    bool animated = false;
    bool animationNeedsTarget = false;  // without the target: no move and no animation
    float animationEndsAfterMove = 0.f;
};

inline constexpr TutorialStepRow kTutorialSteps[] = {
    {.step = eTUTORIAL_NUM_GREETING, .text = 361, .catcher = true,
     .placed = true, .place = {864.f, 256.f}, .moveTo = TutorialMoveTo::Point, .moveTarget = {360.f, 256.f},
     .timeFrom = TutorialTimeFrom::Point, .timeFromPoint = {864.f, 192.f},
     .timeTo = TutorialTimeTo::Point, .timeToPoint = {360.f, 192.f}, .speed = kTutorialSlowWalk, .eased = true,
     .balloonAfterMove = 0.5f, .animated = true, .animationEndsAfterMove = 0.5f + kTutorialPopIn},
    {.step = eTUTORIAL_NUM_AQUARIUM_BTN, .text = 362,
     .arrow = TutorialArrow::Down, .target = TutorialTarget::AquariumBtn, .arrowShowAfterMove = kTutorialArrowAfterMove,
     .analytics = "1",
     .placed = true, .place = {360.f, 256.f}, .moveTo = TutorialMoveTo::RightAboveTarget,
     .timeFrom = TutorialTimeFrom::Point, .timeFromPoint = {360.f, 192.f}, .speed = kTutorialToButton,
     .balloonAfterMove = 0.2f, .animated = true, .animationNeedsTarget = true,
     .animationEndsAfterMove = kTutorialArrowAfterMove},
    {.step = eTUTORIAL_NUM_SHOP_ENTER, .catcher = true, .analytics = "2",
     .moveTo = TutorialMoveTo::Point, .moveTarget = {-144.f, 256.f},
     .timeTo = TutorialTimeTo::Point, .timeToPoint = {-144.f, 192.f},
     .animated = true},
    {.step = eTUTORIAL_NUM_FISH_SLOT, .text = 366,
     .arrow = TutorialArrow::Up, .target = TutorialTarget::FishSlotBtn, .arrowShowAfterMove = kTutorialArrowAfterMove,
     .placed = true, .place = {-144.f, 320.f}, .bubbleHiddenOnPlace = true,
     .moveDelay = 0.5f, .moveTo = TutorialMoveTo::Point, .moveTarget = {360.f, 320.f},
     .timeFrom = TutorialTimeFrom::Point, .timeFromPoint = {-144.f, 448.f},
     .timeTo = TutorialTimeTo::Point, .timeToPoint = {360.f, 640.f},
     .balloonAfterMove = 0.2f, .animated = true, .animationNeedsTarget = true},
    {.step = eTUTORIAL_NUM_FISH_BUY, .arrow = TutorialArrow::Up, .target = TutorialTarget::FishSlotBtn,
     .analytics = "3",
     .moveTo = TutorialMoveTo::Point, .moveTarget = {864.f, 320.f},
     .timeTo = TutorialTimeTo::Point, .timeToPoint = {864.f, 448.f},
     .animated = true},
    {.step = eTUTORIAL_NUM_FATHER_FISH, .arrow = TutorialArrow::Down, .target = TutorialTarget::FatherFish,
     .arrowShowAfterMove = 4.f, .arrowFollowsTargetScale = true},
    {.step = eTUTORIAL_NUM_ZOOM_TALK, .text = 384, .catcher = true, .analytics = "6",
     .placed = true, .place = {864.f, 640.f}, .moveTo = TutorialMoveTo::Point, .moveTarget = {360.f, 640.f},
     .timeFrom = TutorialTimeFrom::Point, .timeFromPoint = {864.f, 192.f},
     .timeTo = TutorialTimeTo::Point, .timeToPoint = {360.f, 192.f}, .speed = kTutorialSlowWalk, .eased = true,
     .greetsAfterMove = true,
     .balloonAfterMove = 0.5f, .balloonSoundWait = 2.5f, .animated = true,
     .animationEndsAfterMove = 0.5f + 2.5f + kTutorialPopIn},
    {.step = eTUTORIAL_NUM_GAME_BTN, .text = 369,
     .arrow = TutorialArrow::Down, .target = TutorialTarget::GameBtn, .arrowShowAfterMove = kTutorialArrowAfterMove,
     .moveTo = TutorialMoveTo::LeftAboveTarget,
     .balloonAfterMove = 0.2f, .balloonSounds = 2, .animated = true, .animationNeedsTarget = true,
     .animationEndsAfterMove = kTutorialArrowAfterMove},
    // The walk off is no step animation: the list's touches are not held back.
    {.step = eTUTORIAL_NUM_GAME_SLOT, .arrow = TutorialArrow::Down, .target = TutorialTarget::GameSlotBtn,
     .moveDelay = 0.5f, .moveTo = TutorialMoveTo::RightEdgeOwnY, .moveTarget = {864.f, 896.f}},
};

// The row of a step 1 to 9; null for any other.
const TutorialStepRow* tutorialStepRow(int step);

// Where the character goes beside a button: the point 20 beside the button's anchor and `above` over its top
// edge, then 100 further out and up, all in the character's parent once the caller has mapped the first point.
inline constexpr float kTutorialBesideButton = 20.f;
inline constexpr float kTutorialAboveListButton = 20.f;
inline constexpr float kTutorialAbovePlayButton = 10.f;
inline constexpr TutorialPoint kTutorialOutFromButton = {100.f, 100.f};

// The steps that wait 3 s after their animation (a tap on the catcher counts as the 3 s), and where they go.
struct TutorialWaitRow {
    eTUTORIAL_NUM step;
    eTUTORIAL_NUM next;
};
inline constexpr TutorialWaitRow kTutorialWaits[] = {
    {eTUTORIAL_NUM_GREETING, eTUTORIAL_NUM_AQUARIUM_BTN},
    {eTUTORIAL_NUM_FISH_SLOT, eTUTORIAL_NUM_FISH_BUY},
    {eTUTORIAL_NUM_ZOOM_TALK, eTUTORIAL_NUM_GAME_BTN},
};
inline constexpr float kTutorialWaitSeconds = 3.f;
// The step a waiting step moves to; 0 for a step that does not wait.
eTUTORIAL_NUM tutorialStepAfterWait(int step);

}  // namespace lumareef
