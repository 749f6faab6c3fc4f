// The tour of the puzzle kinds: a player who goes into every kind of the kind table in turn, the way the menus
// lead there (the aquarium panel's play button, the kind's cell in the puzzle list, the locked-kind popup's coin
// price), plays on in it with the random events, then leaves by the back key and the go-home question.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "soak/soak_events.h"

namespace soak {

class GameSession;

// The purse a touring player starts with: more than the coin prices of every locked kind together.
inline constexpr int32_t kTourCoins = 30000;
// Game frames the tour plays in a kind before it leaves for the next.
inline constexpr long kTourPlayFrames = 300;
// A touring session runs at least this long: enough for the way into every kind and its play, in most sessions.
extern const long kTourSessionFrames;

// Per kind of the kind table, in table order: the times its state was entered and the events played in it.
struct TourCounts {
    std::vector<int> entered;
    std::vector<int> played;
    TourCounts();
};

// "entered/played,..." in table order, and back; nothing for a text of another length or shape.
std::string describeTourCounts(const TourCounts& counts);
std::optional<TourCounts> parseTourCounts(const std::string& text);
void addTourCounts(TourCounts& into, const TourCounts& from);
// The name the reports give the kind at `index` of the table.
std::string tourKindName(size_t index);
// One line per kind: its name, entered and played.
std::string tourCountsText(const TourCounts& counts);
// The failure for the kinds never entered, each named; empty when every kind was entered.
std::string kindsNeverEntered(const TourCounts& counts);

class KindTour {
public:
    // Starts at the kind at `first` of the table, playing `playFrames` in each.
    explicit KindTour(int first, long playFrames = kTourPlayFrames);

    // After every frame: follows the game state, counting the kinds entered, and moves on to the next kind once
    // the current one has been played for its frames, in one visit or more (or could not be reached for long).
    void observe(long frame);
    // After every event the session applies: one of the random play in a puzzle state counts as played there.
    void applied();
    // Whether the tour picks the session's events now; otherwise the random events play on.
    bool drives() const;
    // The tour's next touch, key or return to the app; nothing for a quiet frame.
    std::optional<SoakEvent> next(const GameSession& session, long frame);

    const TourCounts& counts() const { return counts_; }
    // The kind the tour is going to now: where the next session's tour begins.
    int target() const { return target_; }

private:
    void moveOn(long frame);
    std::optional<SoakEvent> inAquarium();
    std::optional<SoakEvent> inPuzzleList();

    int target_ = 0;
    long playFrames_ = kTourPlayFrames;
    int lastState_ = -1;
    long playedFrames_ = 0;  // frames the target has been played
    long progressAt_ = 0;    // last frame in the target, or of the move on to it
    long nextActAt_ = 0;     // the tour's touches wait for the screens' own motion
    int waits_ = 0;          // the tour's acts on the same popup, to alternate its ways out
    TourCounts counts_;
};

}  // namespace soak
