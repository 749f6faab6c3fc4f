// The simple audio player stand-in.
#include "engine/audio.h"

namespace eng {

namespace {

// Turns audio requests into AudioCall records and passes them to add(). A record starts with its
// operation and file, and the public methods fill in the fields that apply to them. Music requests
// also update the stored state, file name or volume, while effects leave nothing behind but the
// advancing id counter.
AudioCall callOf(AudioOp op, std::string_view file = {}) {
    AudioCall call;
    call.op = op;
    call.file = file;
    return call;
}

}  // namespace

AudioPlayer& AudioPlayer::instance() {
    static AudioPlayer* player = new AudioPlayer();
    return *player;
}

unsigned AudioPlayer::playEffect(std::string_view file, bool loop, float pitch, float pan, float gain) {
    AudioCall call = callOf(AudioOp::PlayEffect, file);
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // Ids count upwards, so two effects share one only after the unsigned counter wraps.
    call.id = nextId_++;
    // Copied rather than moved, since the id is still read from it below.
    add(call);
    return call.id;
}

void AudioPlayer::stopEffect(unsigned id) {
    AudioCall call = callOf(AudioOp::StopEffect);
    // The id is recorded as given, without checking that playEffect() handed it out.
    call.id = id;
    add(std::move(call));
}

void AudioPlayer::pauseAllEffects() { add(callOf(AudioOp::PauseAllEffects)); }
void AudioPlayer::resumeAllEffects() { add(callOf(AudioOp::ResumeAllEffects)); }
void AudioPlayer::stopAllEffects() { add(callOf(AudioOp::StopAllEffects)); }
void AudioPlayer::preloadEffect(std::string_view file) { add(callOf(AudioOp::PreloadEffect, file)); }

void AudioPlayer::playBackgroundMusic(std::string_view file, bool loop) {
    // Applies from any state: new music replaces the current file and plays even if the old music
    // was paused.
    music_ = Music::Playing;
    musicFile_ = file;
    AudioCall call = callOf(AudioOp::PlayMusic, file);
    call.loop = loop;
    add(std::move(call));
}

void AudioPlayer::stopBackgroundMusic(bool releaseData) {
    music_ = Music::Stopped;
    musicFile_.clear();
    AudioCall call = callOf(AudioOp::StopMusic);
    // The flag goes into the record only; the state and file name are reset either way.
    call.releaseData = releaseData;
    add(std::move(call));
}

// Pause and resume change only a state they apply to: pausing stopped music does nothing.
void AudioPlayer::pauseBackgroundMusic() {
    if (music_ == Music::Playing) music_ = Music::Paused;
    // The request is recorded even when the state did not change.
    add(callOf(AudioOp::PauseMusic));
}

void AudioPlayer::resumeBackgroundMusic() {
    // Stopped music stays stopped, as there is no file left to resume.
    if (music_ == Music::Paused) music_ = Music::Playing;
    add(callOf(AudioOp::ResumeMusic));
}

void AudioPlayer::setBackgroundMusicVolume(float volume) {
    // Written so that NaN ends up as 0.
    volume_ = volume > 1.f ? 1.f : volume >= 0.f ? volume : 0.f;
    AudioCall call = callOf(AudioOp::SetMusicVolume);
    // The record carries the clamped volume: a request for 1.5 is recorded as 1.
    call.volume = volume_;
    add(std::move(call));
}

// The volume and the effect id counter keep their values, so ids go on from where they were.
void AudioPlayer::end() {
    music_ = Music::Stopped;
    musicFile_.clear();
    add(callOf(AudioOp::End));
}

}  // namespace eng
