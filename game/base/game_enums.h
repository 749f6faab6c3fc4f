// The shell's shared enumerations: game states, puzzle kinds, puzzle entry, screen changes, start-up cloud exchange.
#pragma once

#include <cstddef>
#include <cstdint>

// The hub's screen and flow state; changed only by GameBase::fnChangeState.
enum eGAME_STATE : int32_t {
    eGAME_STATE_START = 0,
    eGAME_STATE_TERMS = 1,
    eGAME_STATE_GOOGLE_LOGIN = 2,
    eGAME_STATE_MEMORY_CHECK = 3,
    eGAME_STATE_ADS_INIT = 4,
    eGAME_STATE_SOUND_LOAD = 5,
    eGAME_STATE_DATA_LOAD = 6,
    eGAME_STATE_DEVICE_CHECK = 7,
    eGAME_STATE_WAIT = 8,
    eGAME_STATE_NOTIFICATION = 9,
    eGAME_STATE_TITLE = 10,
    eGAME_STATE_AQUARIUM = 11,
    eGAME_STATE_NUMBER_LINK = 12,
    eGAME_STATE_HEXA_GLOW = 13,
    eGAME_STATE_ONE_LINE = 14,
    eGAME_STATE_SLIDE = 15,
    eGAME_STATE_SQUARE = 16,
    eGAME_STATE_FILL_ONE_LINE = 17,
    eGAME_STATE_PIPE = 18,
    eGAME_STATE_UNBLOCK = 19,
    eGAME_STATE_MAZE_DASH = 20,
    eGAME_STATE_HUE = 21,
    eGAME_STATE_UNCROSS = 22,
    eGAME_STATE_ROLLER_SPLAT = 23,
    eGAME_STATE_TANGRAM = 24,
    eGAME_STATE_SUDOKU = 25,
    eGAME_STATE_COLOR_TILE = 26,
    eGAME_STATE_FOLDING = 27,
    eGAME_STATE_BRIDGE = 28,
    eGAME_STATE_ALL_LIGHT = 29,
    eGAME_STATE_VIEW_CHANGE = 30,
    eGAME_STATE_AQUARIUM_CHANGE = 31,
    eGAME_STATE_CONGRATS = 32,
};

// The puzzle kinds: index of the puzzle table, of the clear counters and of every per-kind table.
// The kind order differs from the state order (the light puzzle is kind 3 but the last puzzle state).
enum eGAME_NAME : int32_t {
    eGAME_NAME_NUMBER_LINK = 0,
    eGAME_NAME_HEXA_GLOW = 1,
    eGAME_NAME_ONE_LINE = 2,
    eGAME_NAME_ALL_LIGHT = 3,
    eGAME_NAME_SLIDE = 4,
    eGAME_NAME_SQUARE = 5,
    eGAME_NAME_FILL_ONE_LINE = 6,
    eGAME_NAME_PIPE = 7,
    eGAME_NAME_UNBLOCK = 8,
    eGAME_NAME_MAZE_DASH = 9,
    eGAME_NAME_HUE = 10,
    eGAME_NAME_UNCROSS = 11,
    eGAME_NAME_ROLLER_SPLAT = 12,
    eGAME_NAME_TANGRAM = 13,
    eGAME_NAME_SUDOKU = 14,
    eGAME_NAME_COLOR_TILE = 15,
    eGAME_NAME_FOLDING = 16,
    eGAME_NAME_BRIDGE = 17,
    eGAME_NAME_NONE = 18,  // no puzzle; also the number of kinds
};

// How the running puzzle was entered; chooses the stage number it builds.
enum ePUZZLE_IN_STATE : int32_t {
    ePUZZLE_IN_STATE_NORMAL = 1,         // clear count + 1
    ePUZZLE_IN_STATE_EXPERIENCE = 2,     // trial of a locked kind: trial clear count + 1
    ePUZZLE_IN_STATE_DAILY_MISSION = 3,  // the current daily mission
};

// What a curtain change applies once the curtain is closed.
enum eCHANGE_SCREEN : int32_t {
    eCHANGE_SCREEN_NONE = 0,
    eCHANGE_SCREEN_STATE = 1,  // change to the target state
    eCHANGE_SCREEN_RESET = 2,  // restart the current stage
    eCHANGE_SCREEN_NEXT = 3,   // build the next stage
};

// The start-up cloud-save exchange.
enum eCLOUD_DATA_KIND : int32_t {
    eCLOUD_DATA_KIND_NONE = 0,
    eCLOUD_DATA_KIND_SIGN_IN = 1,  // waiting for the host's signed-in callback
    eCLOUD_DATA_KIND_RESTORE = 2,  // first launch: the cloud text replaces the local progress
    eCLOUD_DATA_KIND_COMPARE = 3,  // later launch: the cloud text is compared with the local progress
    eCLOUD_DATA_KIND_UPLOAD = 4,   // local progress uploaded; the save result only ends the exchange
    eCLOUD_DATA_KIND_DONE = 5,     // later save results are shown to the player
};

// A cloud load asked for by the start-up sign-in.
enum eCLOUD_LODING_STAT : int32_t {
    eCLOUD_LODING_STAT_NONE = 0,
    eCLOUD_LODING_STAT_REQUESTED = 1,  // the arriving text goes to the start-up comparison
    eCLOUD_LODING_STAT_ANSWERED = 2,   // answered or failed
};

namespace lumareef {

inline constexpr int kFirstPuzzleState = eGAME_STATE_NUMBER_LINK;
inline constexpr int kLastPuzzleState = eGAME_STATE_ALL_LIGHT;
inline constexpr std::size_t kPuzzleKindCount = eGAME_NAME_NONE;

// The kind of each state and the state of each kind: base/puzzle_kind_table.h.
constexpr bool isPuzzleState(int state) { return state >= kFirstPuzzleState && state <= kLastPuzzleState; }

}  // namespace lumareef
