// The checks of what the creature shop and the aquarium do to the player's creatures: owned copies of a fish
// or decoration variant never fall, and the level-up lock is never left set with nothing to clear it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace soak {

// Copies owned (in stock plus placed) of every variant, in the order of the fish table's cells and then the
// decoration table's; with `named`, the names say which variant each is ("fish K C S", "deco K C").
struct OwnedCopies {
    std::vector<int64_t> copies;
    std::vector<std::string> names;
};
OwnedCopies ownedCopies(bool named = false);
// "" when `now` owns no fewer copies of any variant than `before`, or the tables differ in size (read afresh);
// otherwise the first variant that lost copies, by its name in `now` when it has names. Putting a creature
// back moves a copy from placed to stock, and nothing in the game sells one back, so no copy may go.
std::string compareOwnedCopies(const OwnedCopies& before, const OwnedCopies& now);

// The level-up lock blocks every popup and panel button. It is cleared by the aquarium panel once the experience
// bar has caught up after the experience flight, or by the level-up popup; set with neither under way it stays.
class LevelUpLockCheck {
public:
    // After the flight's last point lands the bar climbs one percent a frame: a whole level takes 100 frames, and
    // a purchase passes two levels at most; a second more for the queued level-up to open.
    static constexpr int kLimitFrames = 2 * 100 + 60;
    // One frame that ran: the lock, whether the experience flight runs, whether the level-up popup is open.
    // "" until the lock has stood alone for kLimitFrames frames in a row.
    std::string observe(bool locked, bool flying, bool levelUpOpen);

private:
    int alone_ = 0;
};

// Both checks on the live game, frame by frame; "" while they hold.
class ShopChecks {
public:
    std::string check();
    // The frames seen so far with the level-up lock set.
    long lockFrames() const { return lockFrames_; }

private:
    std::optional<OwnedCopies> owned_;
    long lockFrames_ = 0;
    LevelUpLockCheck lock_;
    uint64_t lastFrame_ = 0;
};

}  // namespace soak
