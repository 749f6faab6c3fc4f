// Per-frame and interval callbacks on a target, with pause and resume of targets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ref.h"

namespace eng {

// Each frame runs the per-frame callbacks in registration order, then the interval timers
// in registration order. Callbacks added during a frame first run on the next one; callbacks
// removed during a frame do not run again.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    static Scheduler& instance();

    // interval 0 = every frame; repeat = extra runs after the first (-1 forever); delay before the first run.
    // Scheduling an existing key of the same target replaces its interval, repeat and delay.
    void schedule(Ref* target, Callback cb, float interval, int repeat, float delay, const std::string& key,
                  bool paused);
    void unschedule(Ref* target, const std::string& key);
    void unscheduleAllForTarget(Ref* target);
    bool isScheduled(const Ref* target, const std::string& key) const;
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    void update(float dt);
    size_t size() const;
    // Drops every callback (test reset).
    void unscheduleAll();

private:
    struct Entry {
        Ref* target;  // not retained; the target unschedules itself when it dies
        std::string key;
        Callback cb;
        float interval;
        int repeat;  // remaining extra runs, -1 forever
        float delay;
        double elapsed;
        bool delayDone;
        bool paused;
        bool dead;
        unsigned long long addedIn;  // the update it was added during, 0 when added outside one
    };
    Entry* find(const Ref* target, const std::string& key) const;
    // Marks a live entry dead. Outside an update its callback moves into `dropped`, which the caller
    // destroys once the tables are consistent again; during one it goes with the entry afterwards.
    void kill(Entry& e, std::vector<Callback>& dropped);
    // Takes the entry off its target's list too.
    void unscheduleEntry(Entry& e, std::vector<Callback>& dropped);
    // Runs the entry's callback when it is due in this pass (0: per-frame callbacks, 1: timers).
    void run(Entry& e, int pass, float dt, std::vector<Callback>& dropped);
    // Drops dead entries from the registration order.
    void compact();
    void compactIfSparse();

    std::vector<std::unique_ptr<Entry>> entries_;  // registration order; stable addresses: a callback may add entries
    // Per target: its live entries in registration order, so a target's calls cost what it owns.
    std::unordered_map<const Ref*, std::vector<Entry*>> byTarget_;
    size_t live_ = 0;
    size_t dead_ = 0;  // dead entries still in entries_
    bool updating_ = false;
    unsigned long long updates_ = 0;  // update calls so far, nested ones too; entries added in the latest wait
    unsigned long long reschedules_ = 0;  // changes of an existing entry's interval or delay, ever
    std::vector<size_t> timers_;          // the outer update's timers, noted by its first pass
};

// Key under which Node::scheduleUpdate registers the node's update().
inline const std::string kUpdateScheduleKey = "__update__";

}  // namespace eng
