// Per-frame and interval callbacks.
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

Scheduler::Entry* Scheduler::find(const Ref* target, const std::string& key) {
    for (auto& e : entries_)
        if (!e->dead && e->target == target && e->key == key) return e.get();
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const Ref* target, const std::string& key) const {
    for (const auto& e : entries_)
        if (!e->dead && e->target == target && e->key == key) return e.get();
    return nullptr;
}

void Scheduler::schedule(Ref* target, Callback cb, float interval, int repeat, float delay, const std::string& key,
                         bool paused) {
    if (target == nullptr || !cb) return;
    if (Entry* existing = find(target, key)) {
        existing->interval = std::max(0.f, interval);
        existing->repeat = repeat;
        existing->delay = std::max(0.f, delay);
        return;
    }
    entries_.push_back(std::make_unique<Entry>(Entry{target, key, std::move(cb), std::max(0.f, interval), repeat,
                                                     std::max(0.f, delay), 0.0, delay <= 0.f, paused, false,
                                                     updating_}));
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    if (Entry* e = find(target, key)) e->dead = true;
    if (!updating_) std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& e : entries_)
        if (e->target == target) e->dead = true;
    if (!updating_) std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const { return find(target, key) != nullptr; }

void Scheduler::pauseTarget(Ref* target) {
    for (auto& e : entries_)
        if (e->target == target) e->paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    for (auto& e : entries_)
        if (e->target == target) e->paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    for (const auto& e : entries_)
        if (!e->dead && e->target == target) return e->paused;
    return false;
}

size_t Scheduler::size() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

void Scheduler::unscheduleAll() {
    for (auto& e : entries_) e->dead = true;
    if (!updating_) entries_.clear();
}

void Scheduler::update(float dt) {
    const bool outer = !updating_;
    updating_ = true;
    const size_t count = entries_.size();
    for (auto& e : entries_) e->fresh = false;
    // Two passes: per-frame callbacks first, then interval timers, each in registration order.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < count && i < entries_.size(); ++i) {
            Entry& e = *entries_[i];
            const bool perFrame = e.interval <= 0.f && e.delayDone;
            if (e.dead || e.paused || e.fresh || perFrame != (pass == 0)) continue;
            e.elapsed += dt;
            if (!e.delayDone) {
                if (e.elapsed + kTimeEpsilon < e.delay) continue;
                e.delayDone = true;
            } else if (e.interval > 0.f && e.elapsed + kTimeEpsilon < e.interval) {
                continue;
            }
            const float passed = float(e.elapsed);
            e.elapsed = 0.0;
            if (e.repeat == 0) e.dead = true;
            else if (e.repeat > 0) --e.repeat;
            // The target stays alive while its own callback runs, even if the callback releases it.
            RefPtr<Ref> keep(e.target);
            // Entries are only marked dead during an update, so the callback outlives its own unschedule.
            e.cb(pass == 0 ? dt : passed);
        }
    }
    if (outer) {
        updating_ = false;
        std::erase_if(entries_, [](const auto& e) { return e->dead; });
    }
}

}  // namespace eng
