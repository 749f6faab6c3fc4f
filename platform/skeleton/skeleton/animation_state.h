// Animation tracks of one skeleton: current and queued entries, mixes, time scales and listeners.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "skeleton/skeleton_data.h"

namespace skel {

// One animation played on a track. Owned by the AnimationState: a pointer stays valid while the
// entry is current or queued, and until the listeners of the call that ended or dropped it
// (replaced, cleared, or followed by a queued entry) have returned.
class TrackEntry {
public:
    const std::string& getAnimationName() const { return animation_->name; }
    // The animation's duration in seconds of track time.
    float getDuration() const { return animation_->duration; }
    const AnimationData& getAnimation() const { return *animation_; }
    int getTrackIndex() const { return trackIndex_; }
    bool isLooping() const { return loop_; }
    // Seconds of track time since the entry started; it keeps running past the end.
    float getTrackTime() const { return trackTime_; }
    // Track time runs at skeleton-scaled time × this.
    float getTimeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    // For a queued entry: the track time of the entry before it at which it starts. For a
    // current entry: skeleton-scaled seconds it still waits before its track time runs.
    float getDelay() const { return delay_; }
    // Blend period from the previous entry, reported only: the pose switches at once.
    float getMixDuration() const { return mixDuration_; }
    void setMixDuration(float duration) { mixDuration_ = duration; }
    // Skeleton-scaled seconds of the blend period gone, up to the mix duration.
    float getMixTime() const { return mixTime_; }
    bool isMixing() const { return mixTime_ < mixDuration_; }
    // Whether the track time has reached the duration (the first loop's end for a looping entry).
    bool isComplete() const { return trackTime_ >= animation_->duration; }

private:
    friend class AnimationState;
    TrackEntry(int track, const AnimationData& animation, bool loop)
        : animation_(&animation), trackIndex_(track), loop_(loop) {}

    const AnimationData* animation_;
    int trackIndex_;
    bool loop_;
    float trackTime_ = 0.f;
    float timeScale_ = 1.f;
    float delay_ = 0.f;
    float mixDuration_ = 0.f;
    float mixTime_ = 0.f;
    bool completed_ = false;  // a non-looping entry reports its end once
};

// Plays animations of one SkeletonData on numbered tracks. Listeners run after the state has
// changed, in the order the changes happened (see FORMAT.md, "Listeners and their order").
class AnimationState {
public:
    using Listener = std::function<void(TrackEntry*)>;

    // Tracks 0 .. kMaxTracks - 1.
    static constexpr int kMaxTracks = 16;

    // `data` must outlive the state.
    explicit AnimationState(const SkeletonData& data) : data_(data) {}
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replaces the track's current and queued entries. Null, with nothing changed, for an
    // unknown animation or track.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    // Queues after the track's last entry: it starts when that entry's animation ends (at the
    // end of its loop then running, when it loops) plus `delay` when positive. On an empty
    // track it starts at once, after `delay` when positive.
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    TrackEntry* getCurrent(int track) const;
    void clearTrack(int track);
    void clearTracks();

    // Advances every track by dt × the state's time scale.
    void update(float dt) {
        advanceTracks(dt);
        drain();
    }
    // The first half of update(): the tracks move on and the listener calls wait in the queue.
    void advanceTracks(float dt);
    // Whether a drain now would call listeners or free entries (most frames it would not).
    bool hasPendingCalls() const { return !draining_ && (!events_.empty() || !retired_.empty()); }
    // The second half: runs the listeners of queued events; entries dropped meanwhile are freed once all have run.
    void drain() {
        if (hasPendingCalls()) deliver();
    }

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    // Blend periods, in seconds, given to an entry that follows another.
    void setMix(const std::string& from, const std::string& to, float duration);
    void setDefaultMix(float duration);
    float getMix(const std::string& from, const std::string& to) const;

    void setStartListener(Listener listener) { onStart_ = std::move(listener); }
    void setCompleteListener(Listener listener) { onComplete_ = std::move(listener); }
    void setEndListener(Listener listener) { onEnd_ = std::move(listener); }

    // The current entries, by ascending track.
    std::vector<const TrackEntry*> currentEntries() const;
    template <class F>
    void forEachCurrent(F&& f) const {
        for (const Track& t : tracks_)
            if (t.current) f(*t.current);
    }
    // Counts every change of a track's current entry, so what depends only on the current entries is
    // worked out again when this number moves and not on every frame.
    unsigned long long getCurrentChanges() const { return currentChanges_; }

private:
    enum class EventType { Start, Complete, End };
    struct Event {
        EventType type;
        TrackEntry* entry;
    };
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };

    Track* trackFor(int track, const char* operation);
    const AnimationData* animationFor(const std::string& name, const char* operation) const;
    // Makes `entry` current, ending the one before it.
    void setCurrent(Track& track, std::unique_ptr<TrackEntry> entry);
    void endCurrent(Track& track);
    void dropQueue(Track& track);
    void updateTrack(Track& track, float delta);
    // Moves the entry's clock by `delta` skeleton-scaled seconds, reporting completed loops.
    void advance(TrackEntry& entry, float delta);
    // Out of line: a loop's end is rare next to the frames between.
    [[gnu::noinline]] void queueComplete(TrackEntry& entry);
    void deliver();

    const SkeletonData& data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1.f;
    float defaultMix_ = 0.f;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    Listener onStart_, onComplete_, onEnd_;
    std::vector<Event> events_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;
    bool draining_ = false;
    unsigned long long currentChanges_ = 0;
};

}  // namespace skel
