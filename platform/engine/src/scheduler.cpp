// Per-frame and interval callbacks, in registration order and indexed by target.
#include "engine/scheduler.h"

#include <algorithm>

namespace eng {

namespace {
// Rounding slack so that n frames of dt reach an interval of n*dt.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Scheduler& Scheduler::instance() {
    static Scheduler* scheduler = new Scheduler();  // never destroyed: nodes may outlive statics
    return *scheduler;
}

Scheduler::Entry* Scheduler::find(const Ref* target, const std::string& key) const {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return nullptr;
    for (Entry* e : it->second)
        if (e->key == key) return e;
    return nullptr;
}

void Scheduler::kill(Entry& e, std::vector<Callback>& dropped) {
    e.dead = true;
    --live_;
    ++dead_;
    if (!updating_) dropped.push_back(std::move(e.cb));
}

void Scheduler::unscheduleEntry(Entry& e, std::vector<Callback>& dropped) {
    auto it = byTarget_.find(e.target);
    std::erase(it->second, &e);
    if (it->second.empty()) byTarget_.erase(it);
    kill(e, dropped);
}

void Scheduler::compact() {
    std::vector<std::unique_ptr<Entry>> gone;
    size_t kept = 0;
    for (auto& e : entries_) {
        if (e->dead) gone.push_back(std::move(e));
        else entries_[kept++] = std::move(e);
    }
    entries_.resize(kept);
    dead_ = 0;
    // `gone` dies here, with the tables consistent: a callback's captures may come back here.
}

// Between updates dead entries pile up only until they outnumber the live ones.
void Scheduler::compactIfSparse() {
    if (!updating_ && dead_ > 64 && dead_ > live_) compact();
}

void Scheduler::schedule(Ref* target, Callback cb, float interval, int repeat, float delay, const std::string& key,
                         bool paused) {
    if (target == nullptr || !cb) return;
    if (Entry* existing = find(target, key)) {
        ++reschedules_;
        existing->interval = std::max(0.f, interval);
        existing->repeat = repeat;
        existing->delay = std::max(0.f, delay);
        return;
    }
    entries_.push_back(std::make_unique<Entry>(Entry{target, key, std::move(cb), std::max(0.f, interval), repeat,
                                                     std::max(0.f, delay), 0.0, delay <= 0.f, paused, false,
                                                     updating_ ? updates_ : 0}));
    byTarget_[target].push_back(entries_.back().get());
    ++live_;
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    std::vector<Callback> dropped;  // declared first, so it dies last
    if (Entry* e = find(target, key)) unscheduleEntry(*e, dropped);
    compactIfSparse();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    const std::vector<Entry*> own = std::move(it->second);
    byTarget_.erase(it);
    std::vector<Callback> dropped;
    for (Entry* e : own) kill(*e, dropped);
    compactIfSparse();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const { return find(target, key) != nullptr; }

void Scheduler::pauseTarget(Ref* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (Entry* e : it->second) e->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (Entry* e : it->second) e->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = byTarget_.find(target);
    return it != byTarget_.end() && it->second.front()->paused;
}

size_t Scheduler::size() const { return live_; }

void Scheduler::unscheduleAll() {
    std::vector<Callback> dropped;
    for (auto& e : entries_)
        if (!e->dead) kill(*e, dropped);
    byTarget_.clear();
    if (!updating_) compact();
}

// Inline in both passes: the per-frame pass calls it for every node that updates.
[[gnu::always_inline]] inline void Scheduler::run(Entry& e, int pass, float dt, std::vector<Callback>& dropped) {
    const bool perFrame = e.interval <= 0.f && e.delayDone;
    if (e.dead || e.paused || e.addedIn == updates_ || perFrame != (pass == 0)) return;
    e.elapsed += dt;
    if (!e.delayDone) {
        if (e.elapsed + kTimeEpsilon < e.delay) return;
        e.delayDone = true;
    } else if (e.interval > 0.f && e.elapsed + kTimeEpsilon < e.interval) {
        return;
    }
    const float passed = float(e.elapsed);
    e.elapsed = 0.0;
    if (e.repeat == 0) unscheduleEntry(e, dropped);
    else if (e.repeat > 0) --e.repeat;
    // The target stays alive while its own callback runs, even if the callback releases it.
    RefPtr<Ref> keep(e.target);
    // Entries are only marked dead during an update, so the callback outlives its own unschedule.
    e.cb(pass == 0 ? dt : passed);
}

void Scheduler::update(float dt) {
    const bool outer = !updating_;
    updating_ = true;
    const size_t count = entries_.size();
    std::vector<Callback> dropped;  // stays empty: callbacks of entries ended in an update go after it
    // Entries added before this call (during an outer update too) run now; those added during it wait, also
    // in the rest of an outer update this one is nested in.
    ++updates_;
    // Two passes: per-frame callbacks first, then interval timers, each in registration order. The first
    // notes the timers, so the second visits only them, unless a callback has changed an entry's kind.
    std::vector<size_t> nestedTimers;
    std::vector<size_t>& timers = outer ? timers_ : nestedTimers;  // a nested update must not touch ours
    timers.clear();
    const unsigned long long reschedules = reschedules_;
    for (size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.dead) continue;
        if (!(e.interval <= 0.f && e.delayDone)) {
            timers.push_back(i);
            continue;
        }
        if (!e.paused && e.addedIn != updates_) run(e, 0, dt, dropped);
    }
    if (reschedules_ == reschedules) {
        for (size_t i : timers) run(*entries_[i], 1, dt, dropped);
    } else {
        for (size_t i = 0; i < count && i < entries_.size(); ++i) run(*entries_[i], 1, dt, dropped);
    }
    if (outer) {
        updating_ = false;
        if (dead_ > 0) compact();
    }
}

}  // namespace eng
