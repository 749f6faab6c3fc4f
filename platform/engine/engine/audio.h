// The simple audio player stand-in: plays nothing, keeps the music state and records every call.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AudioOp {
    PlayEffect,
    StopEffect,
    PauseAllEffects,
    ResumeAllEffects,
    StopAllEffects,
    PreloadEffect,
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    SetMusicVolume,
    End,
};

// One call to the player; fields that do not apply to the operation keep their defaults.
struct AudioCall {
    AudioOp op = AudioOp::PlayEffect;
    std::string file;
    bool loop = false;
    float pitch = 1.f;
    float pan = 0.f;
    float gain = 1.f;
    float volume = 0.f;        // SetMusicVolume: the volume after clamping
    unsigned id = 0;           // PlayEffect: the id returned; StopEffect: the id given
    bool releaseData = false;  // StopMusic
    bool operator==(const AudioCall&) const = default;
};

class AudioPlayer {
public:
    static AudioPlayer& instance();

    // Returns the effect's id: 1 for the first effect of the process, then counting up.
    unsigned playEffect(std::string_view file, bool loop = false, float pitch = 1.f, float pan = 0.f, float gain = 1.f);
    void stopEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(std::string_view file);

    void playBackgroundMusic(std::string_view file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // False while paused or stopped.
    bool isBackgroundMusicPlaying() const { return music_ == Music::Playing; }
    bool isBackgroundMusicPaused() const { return music_ == Music::Paused; }
    // The file last played, "" once stopped.
    const std::string& backgroundMusicFile() const { return musicFile_; }
    // Clamped into [0, 1]; 1 until set.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return volume_; }

    // Shuts the player down: music and effects stop. The volume and the id counter stay.
    void end();

    const std::vector<AudioCall>& record() const { return record_; }
    void clearRecord() { record_.clear(); }
    // Back to the state of a new process.
    void reset() { *this = AudioPlayer(); }

private:
    enum class Music { Stopped, Playing, Paused };

    AudioPlayer() = default;
    void add(AudioCall call) { record_.push_back(std::move(call)); }

    Music music_ = Music::Stopped;
    std::string musicFile_;
    float volume_ = 1.f;
    unsigned nextId_ = 1;
    std::vector<AudioCall> record_;
};

}  // namespace eng
