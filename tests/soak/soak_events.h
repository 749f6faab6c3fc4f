// The soak's events: what the player, the app's life cycle, the device clock and the host can do between
// frames, each as one log line that reads back into the same event.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/types.h"

namespace soak {

class GameSession;

struct SoakEvent {
    enum class Kind { Tap, Drag, Back, Pause, Resume, Clock, Host, Cloud, Reward, Memory, Open, Screen, Clear, Deco, Aquarium };
    Kind kind = Kind::Tap;
    eng::Vec2 from;                    // design points, in quarters
    eng::Vec2 to;                      // drags
    int moves = 0;                     // drags: one move per frame
    bool cancelled = false;            // drags: the system takes the touch over at the end
    int32_t seconds = 0;               // clock: the jump
    std::string name;                  // host: the callback
    std::string args;                  // host: its argument text
    std::optional<std::string> text;   // cloud: the text, none for a null one
    int popup = 0;                     // reward: the popup kind, 0 for the result panel
    int memory = 0;                    // memory: the host's figure
    std::string opener;                // open: the popup opener the aquarium's menus call
    int state = 0;                     // screen: the puzzle state picked in the puzzle list
    std::string deco;                  // deco: a placing or a put-back (soak_deco.h)
    std::string aquarium;              // aquarium: the shop's, inventory's or theme picker's action (soak_aquarium.h)
    bool mission = false;              // screen: the day's current mission stage instead, in mission play
};

// One line, without line breaks: the event's kind and its values.
std::string describe(const SoakEvent& event);
// The event of a line that describe() wrote; nothing for any other line.
std::optional<SoakEvent> parseEvent(const std::string& line);

// Draws the events from a random source of its own, apart from the game's shared engine.
class EventSource {
public:
    // With `shopFocus` the player has come to shop: the quiet aquarium's shop opens now and then, and while the shop
    // or one of its notices is on top only their own touches come.
    explicit EventSource(uint64_t seed, bool shopFocus = false)
        : random_(seed), aquariumRandom_(seed ^ 0xa9a41u), shopRandom_(seed ^ 0x54095u),
          tutorialRandom_(seed ^ 0x7e7041u), shopFocus_(shopFocus) {}
    // The next event for the game as it stands, or nothing for a quiet frame.
    std::optional<SoakEvent> next(const GameSession& session);
    std::mt19937_64& random() { return random_; }

private:
    int below(int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(random_)); }
    eng::Vec2 anyPoint();
    // The centre of a touchable widget on screen; nothing when none is.
    std::optional<eng::Vec2> widgetPoint();
    SoakEvent hostCallback();
    SoakEvent cloudText();
    // Shortcuts to the screens the aquarium's menus will lead to; nothing when the game is not there.
    std::optional<SoakEvent> menuEvent();
    // At the locked-kind popup, now and then the player accepts its trial offer; nothing elsewhere.
    std::optional<SoakEvent> trialOffer();

    // The aquarium's own events, apart from the others' stream (soak_aquarium.h); nothing outside it.
    std::optional<SoakEvent> aquariumEvent();
    // The player's touches in the creature shop and on the notices its rows open, from a stream of their own
    // (soak_shop.h); nothing elsewhere.
    std::optional<SoakEvent> shopEvent();
    // The touch the tutorial's step waits for, now and then, from a stream of its own (soak_tutorial.h); nothing
    // when no step waits for one.
    std::optional<SoakEvent> tutorialEvent();
    // One of the shop's tabs opened from the quiet aquarium, now and then; nothing elsewhere.
    std::optional<SoakEvent> shopOpening();

    std::mt19937_64 random_;
    std::mt19937_64 aquariumRandom_;
    std::mt19937_64 shopRandom_;
    std::mt19937_64 tutorialRandom_;
    bool shopFocus_ = false;
};

// The openers of the popups that the aquarium's buttons and menus lead to, by name; false for another name.
bool openPopup(const std::string& opener);
// What picking a puzzle kind in the puzzle list does: the curtain change into its state.
void pickPuzzle(int state);
// What starting the day's mission does: the curtain into the current step's puzzle in mission play, the
// mission puzzles picked first when none are.
void pickMission();

// Texts of the cloud-save reader: whole ones as the game writes them and damaged copies.
std::string damagedText(std::mt19937_64& random, std::string text);

}  // namespace soak
