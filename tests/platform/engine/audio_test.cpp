// Tests of the audio player stand-in: the music state machine, effect ids, volume, the call record.
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

// The player is one object shared by the tests. The later tests check absolute values (first
// effect id 1, default volume 1, the whole record), so each of them needs a player in its starting
// state.
AudioPlayer& audio() { return AudioPlayer::instance(); }

TEST(Audio, MusicStateMachine) {
    enum Step { Play, Pause, Resume, Stop, End };
    struct Case {
        Step step;
        bool playing;
        bool paused;
    };
    // The rows run on one player in sequence, and each gives the state after its step, so a row
    // only makes sense after those above it. The Resume after the second Stop shows that stopping
    // paused music also forgets the pause.
    const Case steps[] = {
        {Resume, false, false},  // resuming stopped music does not start it
        {Pause, false, false},
        {Play, true, false},
        {Pause, false, true},
        {Pause, false, true},
        {Resume, true, false},
        {Resume, true, false},
        {Stop, false, false},
        {Play, true, false},
        {Pause, false, true},
        {Stop, false, false},   // stopping paused music
        {Resume, false, false},
        {Play, true, false},
        {End, false, false},
    };
    int index = 0;
    for (const Case& c : steps) {
        SCOPED_TRACE(index++);
        switch (c.step) {
            case Play: audio().playBackgroundMusic("sound/BGM.ogg", true); break;
            case Pause: audio().pauseBackgroundMusic(); break;
            case Resume: audio().resumeBackgroundMusic(); break;
            case Stop: audio().stopBackgroundMusic(true); break;
            case End: audio().end(); break;
        }
        EXPECT_EQ(audio().isBackgroundMusicPlaying(), c.playing);
        EXPECT_EQ(audio().isBackgroundMusicPaused(), c.paused);
        // The file name is kept while the music is paused and is empty once it is stopped or
        // ended.
        EXPECT_EQ(audio().backgroundMusicFile(), c.playing || c.paused ? "sound/BGM.ogg" : "");
    }
}

TEST(Audio, RecordsEveryCallInOrder) {
    const unsigned first = audio().playEffect("sound/Button.ogg");
    const unsigned second = audio().playEffect("sound/Win.ogg", true, 1.12f, -0.5f, 0.25f);
    audio().preloadEffect("sound/Bulb.ogg");
    audio().stopEffect(second);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().stopAllEffects();
    audio().playBackgroundMusic("sound/BGM.ogg", true);
    audio().setBackgroundMusicVolume(0.5f);
    audio().stopBackgroundMusic(true);
    audio().end();
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);

    // Sets only the operation and the file. Fields not filled in below keep their AudioCall
    // defaults, so a call that records a value in a field it doesn't use fails the comparison.
    auto call = [](AudioOp op, std::string file = "") {
        AudioCall c;
        c.op = op;
        c.file = std::move(file);
        return c;
    };
    std::vector<AudioCall> expected;
    expected.push_back(call(AudioOp::PlayEffect, "sound/Button.ogg"));
    expected.back().id = 1;
    expected.push_back(call(AudioOp::PlayEffect, "sound/Win.ogg"));
    expected.back().loop = true;
    expected.back().pitch = 1.12f;
    expected.back().pan = -0.5f;
    expected.back().gain = 0.25f;
    expected.back().id = 2;
    expected.push_back(call(AudioOp::PreloadEffect, "sound/Bulb.ogg"));
    // Stopping an effect is recorded by its id, 2 here, with no file name.
    expected.push_back(call(AudioOp::StopEffect));
    expected.back().id = 2;
    expected.push_back(call(AudioOp::PauseAllEffects));
    expected.push_back(call(AudioOp::ResumeAllEffects));
    expected.push_back(call(AudioOp::StopAllEffects));
    expected.push_back(call(AudioOp::PlayMusic, "sound/BGM.ogg"));
    expected.back().loop = true;
    expected.push_back(call(AudioOp::SetMusicVolume));
    expected.back().volume = 0.5f;
    expected.push_back(call(AudioOp::StopMusic));
    expected.back().releaseData = true;
    expected.push_back(call(AudioOp::End));
    EXPECT_EQ(audio().record(), expected);

    audio().clearRecord();
    EXPECT_TRUE(audio().record().empty());
    // Ids 1 and 2 were given out above. Neither end() nor clearRecord() restarts the count, so a
    // new id can't be mistaken for an old one.
    EXPECT_EQ(audio().playEffect("sound/Tap.ogg"), 3u);  // ids keep counting
}

TEST(Audio, MusicVolumeIsClampedAndDefaultsToOne) {
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.f);
    // Pairs of given and kept volume: 1.5 becomes 1 and -0.01 becomes 0. NaN compares false with
    // everything, so a clamp made only of "below 0" and "above 1" tests would let it through.
    const std::pair<float, float> cases[] = {
        {0.99f, 0.99f}, {0.f, 0.f}, {1.5f, 1.f}, {-0.01f, 0.f}, {std::nanf(""), 0.f},
    };
    for (const auto& [given, kept] : cases) {
        SCOPED_TRACE(given);
        audio().setBackgroundMusicVolume(given);
        EXPECT_EQ(audio().getBackgroundMusicVolume(), kept);
        // The record holds the clamped volume, not the value passed in.
        EXPECT_EQ(audio().record().back().volume, kept);
    }
}

}  // namespace
}  // namespace eng
