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

struct TutorialStepRow {
    eTUTORIAL_NUM step;
    int text;  // language text; 0 keeps the last
    bool catcher;
    TutorialArrow arrow;
    TutorialTarget target;  // of the arrow, and of the move where it goes by the target
    float arrowShowAfterMove;  // seconds after the move has ended; kTutorialNoDelay: visible at once
    bool arrowFollowsTargetScale;
    const char* analytics;  // label sent as the step starts; null for none
    // The character, in design units and seconds.
    bool placed;
    TutorialPoint place;
    bool bubbleHiddenOnPlace;
    float moveDelay;
    TutorialMoveTo moveTo;
    TutorialPoint moveTarget;
    TutorialTimeFrom timeFrom;
    TutorialPoint timeFromPoint;
    TutorialTimeTo timeTo;
    TutorialPoint timeToPoint;
    float speed;  // design units a second
    bool eased;
    bool greetsAfterMove;
    // The balloon.
    float balloonAfterMove;  // kTutorialNoDelay: stays hidden
    float balloonSoundWait;  // between showing the balloon at scale 0 and its sound and bounce
    int balloonSounds;
    // The step animation; while it runs the step waits and the arrows stay as they are.
    bool animated;
    bool animationNeedsTarget;  // without the target: no move and no animation
    float animationEndsAfterMove;
};

inline constexpr float kTutorialSlowWalk = 252.f;
inline constexpr float kTutorialWalk = 504.f;
inline constexpr float kTutorialToButton = 100.f;
inline constexpr float kTutorialArrowAfterMove = 2.f;
inline constexpr float kTutorialPopIn = 0.6f;  // 0.3 + 0.2 + 0.1 of the balloon's bounce

inline constexpr TutorialStepRow kTutorialSteps[] = {
    {eTUTORIAL_NUM_GREETING, 361, true, TutorialArrow::None, TutorialTarget::None, kTutorialNoDelay, false, nullptr,
     true, {864.f, 256.f}, false, 0.f, TutorialMoveTo::Point, {360.f, 256.f},
     TutorialTimeFrom::Point, {864.f, 192.f}, TutorialTimeTo::Point, {360.f, 192.f}, kTutorialSlowWalk, true, false,
     0.5f, 0.f, 1, true, false, 0.5f + kTutorialPopIn},
    {eTUTORIAL_NUM_AQUARIUM_BTN, 362, false, TutorialArrow::Down, TutorialTarget::AquariumBtn, kTutorialArrowAfterMove, false, "1",
     true, {360.f, 256.f}, false, 0.f, TutorialMoveTo::RightAboveTarget, {},
     TutorialTimeFrom::Point, {360.f, 192.f}, TutorialTimeTo::MoveEnd, {}, kTutorialToButton, false, false,
     0.2f, 0.f, 1, true, true, kTutorialArrowAfterMove},
    {eTUTORIAL_NUM_SHOP_ENTER, 0, true, TutorialArrow::None, TutorialTarget::None, kTutorialNoDelay, false, "2",
     false, {}, false, 0.f, TutorialMoveTo::Point, {-144.f, 256.f},
     TutorialTimeFrom::Current, {}, TutorialTimeTo::Point, {-144.f, 192.f}, kTutorialWalk, false, false,
     kTutorialNoDelay, 0.f, 1, true, false, 0.f},
    {eTUTORIAL_NUM_FISH_SLOT, 366, false, TutorialArrow::Up, TutorialTarget::FishSlotBtn, kTutorialArrowAfterMove, false, nullptr,
     true, {-144.f, 320.f}, true, 0.5f, TutorialMoveTo::Point, {360.f, 320.f},
     TutorialTimeFrom::Point, {-144.f, 448.f}, TutorialTimeTo::Point, {360.f, 640.f}, kTutorialWalk, false, false,
     0.2f, 0.f, 1, true, true, 0.f},
    {eTUTORIAL_NUM_FISH_BUY, 0, false, TutorialArrow::Up, TutorialTarget::FishSlotBtn, kTutorialNoDelay, false, "3",
     false, {}, false, 0.f, TutorialMoveTo::Point, {864.f, 320.f},
     TutorialTimeFrom::Current, {}, TutorialTimeTo::Point, {864.f, 448.f}, kTutorialWalk, false, false,
     kTutorialNoDelay, 0.f, 1, true, false, 0.f},
    {eTUTORIAL_NUM_FATHER_FISH, 0, false, TutorialArrow::Down, TutorialTarget::FatherFish, 4.f, true, nullptr,
     false, {}, false, 0.f, TutorialMoveTo::Stay, {},
     TutorialTimeFrom::Current, {}, TutorialTimeTo::Point, {}, kTutorialWalk, false, false,
     kTutorialNoDelay, 0.f, 1, false, false, 0.f},
    {eTUTORIAL_NUM_ZOOM_TALK, 384, true, TutorialArrow::None, TutorialTarget::None, kTutorialNoDelay, false, "6",
     true, {864.f, 640.f}, false, 0.f, TutorialMoveTo::Point, {360.f, 640.f},
     TutorialTimeFrom::Point, {864.f, 192.f}, TutorialTimeTo::Point, {360.f, 192.f}, kTutorialSlowWalk, true, true,
     0.5f, 2.5f, 1, true, false, 0.5f + 2.5f + kTutorialPopIn},
    {eTUTORIAL_NUM_GAME_BTN, 369, false, TutorialArrow::Down, TutorialTarget::GameBtn, kTutorialArrowAfterMove, false, nullptr,
     false, {}, false, 0.f, TutorialMoveTo::LeftAboveTarget, {},
     TutorialTimeFrom::Current, {}, TutorialTimeTo::MoveEnd, {}, kTutorialWalk, false, false,
     0.2f, 0.f, 2, true, true, kTutorialArrowAfterMove},
    {eTUTORIAL_NUM_GAME_SLOT, 0, false, TutorialArrow::Down, TutorialTarget::GameSlotBtn, kTutorialNoDelay, false, nullptr,
     false, {}, false, 0.5f, TutorialMoveTo::RightEdgeOwnY, {864.f, 896.f},
     TutorialTimeFrom::Current, {}, TutorialTimeTo::MoveEnd, {}, kTutorialWalk, false, false,
     kTutorialNoDelay, 0.f, 1, false, false, 0.f},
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
