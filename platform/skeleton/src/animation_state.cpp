// Track logic: timing, queue switches with carried time, mixes, and the ordered listener calls.
#include "skeleton/animation_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/log.h"

namespace skel {

namespace {

// std::floor without the library call for the loop counts of every frame; exact, as below 2^23 a
// non-negative float converts to a whole number and back without rounding.
float wholeLoops(float x) {
    if (x >= 0.f && x < 8388608.f) return float(static_cast<int32_t>(x));
    return std::floor(x);
}

}  // namespace

// Dropped without listener calls: the owner is going away.
AnimationState::~AnimationState() = default;

AnimationState::Track* AnimationState::trackFor(int track, const char* operation) {
    if (track < 0 || track >= kMaxTracks) {
        eng::log("### skeleton %s: track %d outside 0..%d ###", operation, track, kMaxTracks - 1);
        return nullptr;
    }
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return &tracks_[static_cast<size_t>(track)];
}

const AnimationData* AnimationState::animationFor(const std::string& name, const char* operation) const {
    const AnimationData* animation = data_.findAnimation(name);
    if (animation == nullptr) eng::log("### skeleton %s: no animation \"%s\" ###", operation, name.c_str());
    return animation;
}

TrackEntry* AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const AnimationData* animation = animationFor(name, "setAnimation");
    Track* t = animation ? trackFor(track, "setAnimation") : nullptr;
    if (t == nullptr) return nullptr;
    std::unique_ptr<TrackEntry> entry(new TrackEntry(track, *animation, loop));
    TrackEntry* result = entry.get();
    if (t->current) entry->mixDuration_ = getMix(t->current->getAnimationName(), name);
    dropQueue(*t);
    setCurrent(*t, std::move(entry));
    drain();
    return result;
}

TrackEntry* AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const AnimationData* animation = animationFor(name, "addAnimation");
    Track* t = animation ? trackFor(track, "addAnimation") : nullptr;
    if (t == nullptr) return nullptr;
    std::unique_ptr<TrackEntry> entry(new TrackEntry(track, *animation, loop));
    TrackEntry* result = entry.get();
    const float extra = std::max(delay, 0.f);
    const TrackEntry* last = t->queue.empty() ? t->current.get() : t->queue.back().get();
    if (last == nullptr) {
        entry->delay_ = extra;
        setCurrent(*t, std::move(entry));
        drain();
        return result;
    }
    // The start, in the last entry's track time: the end of its animation, or of the loop it is in.
    const float duration = last->getDuration();
    float start = last->trackTime_;
    if (duration > 0.f)
        start = last->loop_ ? duration * (1.f + std::floor(last->trackTime_ / duration))
                            : std::max(duration, last->trackTime_);
    entry->delay_ = start + extra;
    entry->mixDuration_ = getMix(last->getAnimationName(), name);
    t->queue.push_back(std::move(entry));
    return result;
}

TrackEntry* AnimationState::getCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current.get();
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    dropQueue(t);
    endCurrent(t);
    drain();
}

void AnimationState::clearTracks() {
    // Listeners run once every track is empty, so animations they start stay.
    for (Track& t : tracks_) {
        dropQueue(t);
        endCurrent(t);
    }
    drain();
}

void AnimationState::setMix(const std::string& from, const std::string& to, float duration) {
    if (animationFor(from, "setMix") == nullptr || animationFor(to, "setMix") == nullptr) return;
    if (!(duration >= 0.f)) {
        eng::log("### skeleton setMix: duration %g is negative ###", double(duration));
        return;
    }
    mixes_[{from, to}] = duration;
}

void AnimationState::setDefaultMix(float duration) {
    if (!(duration >= 0.f)) {
        eng::log("### skeleton setDefaultMix: duration %g is negative ###", double(duration));
        return;
    }
    defaultMix_ = duration;
}

float AnimationState::getMix(const std::string& from, const std::string& to) const {
    const auto it = mixes_.find({from, to});
    return it != mixes_.end() ? it->second : defaultMix_;
}

std::vector<const TrackEntry*> AnimationState::currentEntries() const {
    std::vector<const TrackEntry*> out;
    for (const Track& t : tracks_)
        if (t.current) out.push_back(t.current.get());
    return out;
}

void AnimationState::setCurrent(Track& track, std::unique_ptr<TrackEntry> entry) {
    endCurrent(track);
    track.current = std::move(entry);
    ++currentChanges_;
    events_.push_back({EventType::Start, track.current.get()});
}

void AnimationState::endCurrent(Track& track) {
    if (!track.current) return;
    events_.push_back({EventType::End, track.current.get()});
    retired_.push_back(std::move(track.current));
    ++currentChanges_;
}

void AnimationState::dropQueue(Track& track) {
    // Queued entries never started, so they get no listener calls.
    for (auto& entry : track.queue) retired_.push_back(std::move(entry));
    track.queue.clear();
}

void AnimationState::advanceTracks(float dt) {
    const float delta = dt * timeScale_;
    for (Track& t : tracks_) {
        TrackEntry* current = t.current.get();
        if (current == nullptr) continue;
        // Most frames: a running entry with nothing queued only moves its clock.
        if (current->delay_ <= 0.f && t.queue.empty())
            advance(*current, delta);
        else
            updateTrack(t, delta);
    }
}

void AnimationState::updateTrack(Track& track, float delta) {
    TrackEntry* current = track.current.get();
    if (current == nullptr) return;
    if (current->delay_ > 0.f) {
        current->delay_ -= delta;
        if (current->delay_ > 0.f) return;
        delta = -current->delay_;
        current->delay_ = 0.f;
    }
    advance(*current, delta);
    // Queued entries whose start has been reached take over on this same update, each carrying
    // the time run past its start.
    while (!track.queue.empty() && track.current->trackTime_ >= track.queue.front()->delay_) {
        const TrackEntry& outgoing = *track.current;
        const float past = outgoing.trackTime_ - track.queue.front()->delay_;
        const float carried = outgoing.timeScale_ > 0.f ? past / outgoing.timeScale_ : 0.f;
        std::unique_ptr<TrackEntry> next = std::move(track.queue.front());
        track.queue.pop_front();
        next->delay_ = 0.f;
        setCurrent(track, std::move(next));
        advance(*track.current, carried);
    }
}

inline void AnimationState::advance(TrackEntry& entry, float delta) {
    const float before = entry.trackTime_;
    entry.trackTime_ += delta * entry.timeScale_;
    entry.mixTime_ = std::min(entry.mixTime_ + delta, entry.mixDuration_);
    const float duration = entry.getDuration();
    bool complete = false;
    if (!entry.loop_) {
        complete = !entry.completed_ && entry.trackTime_ >= duration;
        if (complete) entry.completed_ = true;
    } else if (duration <= 0.f) {
        complete = true;  // an empty loop completes on every update
    } else {
        // At most once per update, however many loops a large step covers.
        complete = wholeLoops(entry.trackTime_ / duration) > wholeLoops(before / duration);
    }
    if (complete) queueComplete(entry);
}

void AnimationState::queueComplete(TrackEntry& entry) { events_.push_back({EventType::Complete, &entry}); }

// Only outside a drain: the outer one delivers what listeners add.
void AnimationState::deliver() {
    draining_ = true;
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event event = events_[i];
        // A copy, so a listener may replace itself.
        const Listener listener = event.type == EventType::Start      ? onStart_
                                  : event.type == EventType::Complete ? onComplete_
                                                                      : onEnd_;
        if (listener) listener(event.entry);
    }
    events_.clear();
    retired_.clear();
    draining_ = false;
}

}  // namespace skel
