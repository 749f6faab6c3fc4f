// Tests of the sound service: the note pitch rule, the switches, the music fade, pause and resume.
#include "core/game_sound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "data/game_user_data.h"
#include "engine/audio.h"
#include "support/world.h"

namespace {

using eng::AudioCall;
using eng::AudioOp;

// Drives the sound service and reads what it did from two records: the engine player's list of
// audio calls and the list of calls made to the host. An effect goes to the engine or, for the
// note sound on some screens, to the host with a file and a pitch, so tests look at both lists to
// prove which way it went. Music and its fade run through the engine player, and here each fade
// step comes from a call to fnVolumeTick. Clearing the player's record leaves the host's list as
// it is, so host notes are compared by count.
class GameSoundTest : public ::testing::Test {
protected:
    static GameSound* sound() { return GameSound::getShareGameSound(); }
    static GameUserData* user() { return GameUserData::getShareGameUserData(); }
    static eng::AudioPlayer& player() { return eng::AudioPlayer::instance(); }
    static const std::vector<tagHOSTCALL>& hostCalls() {
        return GameJniHelper::getShareGameJniHelper()->fnGetHostCalls();
    }

    static std::vector<AudioCall> effectsPlayed() {
        std::vector<AudioCall> out;
        for (const AudioCall& call : player().record())
            if (call.op == AudioOp::PlayEffect) out.push_back(call);
        return out;
    }
    static std::vector<tagHOSTCALL> notesPlayed() {
        std::vector<tagHOSTCALL> out;
        for (const tagHOSTCALL& call : hostCalls())
            if (call.method == "fnSoundPlayJNI") out.push_back(call);
        return out;
    }

    // Declared first so that it is built before the recorder and destroyed after it.
    testkit::World world;
    HostCallRecorder hostCallRecord;
};

TEST_F(GameSoundTest, NoteFileAndPitchFollowTheConnectionCountAndTheScreen) {
    struct Case {
        eGAME_STATE state;
        std::string name;
        int index;
        bool host;  // handed to the host's pitch player rather than the engine
        std::string file;
        float pitch;
    };
    const std::vector<Case> cases = {
        {eGAME_STATE_START, "sound/foward", 3, false, "sound/Bulb.ogg", 1.f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", -2, true, "sound/foward.ogg", 1.f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 0, true, "sound/foward.ogg", 1.f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 1, true, "sound/foward.ogg", 1.f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 2, true, "sound/foward.ogg", 1.12f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 5, true, "sound/foward.ogg", 1.5f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 7, true, "sound/foward.ogg", 1.88f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 8, true, "sound/foward2.ogg", 1.f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 9, true, "sound/foward2.ogg", 1.12f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 14, true, "sound/foward2.ogg", 1.88f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 15, true, "sound/foward2.ogg", 2.f},
        {eGAME_STATE_NUMBER_LINK, "sound/foward", 20, true, "sound/foward2.ogg", 2.f},
        {eGAME_STATE_NUMBER_LINK, "sound/Button", 0, false, "sound/Button.ogg", 1.f},
        {eGAME_STATE_HEXA_GLOW, "sound/foward", 4, true, "sound/foward.ogg", 1.33f},
        {eGAME_STATE_ONE_LINE, "sound/foward", 9, false, "sound/Bulb.ogg", 1.f},
        {eGAME_STATE_PIPE, "sound/foward", 8, true, "sound/foward2.ogg", 1.f},
        {eGAME_STATE_PIPE, "sound/foward", 4, true, "sound/foward.ogg", 1.33f},
        {eGAME_STATE_SQUARE, "sound/foward", 2, true, "sound/foward.ogg", 1.12f},
        {eGAME_STATE_HUE, "sound/foward", 1, false, "sound/Bulb.ogg", 1.f},
        {eGAME_STATE_BRIDGE, "sound/foward", 15, true, "sound/foward2.ogg", 2.f},
        {eGAME_STATE_BRIDGE, "sound/foward", 11, true, "sound/foward2.ogg", 1.33f},
        {eGAME_STATE_BRIDGE, "sound/Win", 0, false, "sound/Win.ogg", 1.f},
    };
    user();
    GameBase* hub = GameBase::getShareGameBase();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.state) + " " + c.name + " " + std::to_string(c.index));
        hub->fnChangeState(c.state);
        ASSERT_EQ(hub->getGameState(), c.state);
        player().clearRecord();
        const size_t notesBefore = notesPlayed().size();

        sound()->fnPlaySoundEffect(c.name, c.index);

        const std::vector<tagHOSTCALL> notes = notesPlayed();
        const std::vector<AudioCall> effects = effectsPlayed();
        if (c.host) {
            EXPECT_TRUE(effects.empty());
            ASSERT_EQ(notes.size(), notesBefore + 1);
            EXPECT_EQ(notes.back().args, (std::vector<std::string>{c.file, std::to_string(c.pitch)}));
        } else {
            EXPECT_EQ(notes.size(), notesBefore);
            ASSERT_EQ(effects.size(), 1u);
            EXPECT_EQ(effects[0].file, c.file);
            EXPECT_FLOAT_EQ(effects[0].pitch, c.pitch);
            EXPECT_FALSE(effects[0].loop);
            EXPECT_EQ(effects[0].pan, 0.f);
            EXPECT_EQ(effects[0].gain, 1.f);
        }
    }
}

TEST_F(GameSoundTest, WithoutHubTheNoteSoundIsTheBulb) {
    user();
    // With a hub on the NUMBER_LINK screen, index 8 would send foward2.ogg to the host; with no
    // hub the engine plays the bulb.
    sound()->fnPlaySoundEffect("sound/foward", 8);
    ASSERT_EQ(effectsPlayed().size(), 1u);
    EXPECT_EQ(effectsPlayed()[0].file, "sound/Bulb.ogg");
    EXPECT_TRUE(notesPlayed().empty());
    // Read directly, because getShareGameBase would create the hub. Playing a sound must not
    // create one.
    EXPECT_EQ(GameBase::sm_pGameBase, nullptr);
}

TEST_F(GameSoundTest, EffectsHonourTheSoundSwitchAndPointIsNeverPlayed) {
    GameBase* hub = GameBase::getShareGameBase();
    hub->fnChangeState(eGAME_STATE_NUMBER_LINK);
    user();
    sound()->fnPlaySoundEffect("sound/Point", 0);
    EXPECT_TRUE(effectsPlayed().empty());

    user()->fnSetSoundOnOff(false);
    // On this screen the three names cover both ways out: foward would go to the host, the others
    // to the engine.
    for (const char* name : {"sound/Button", "sound/foward", "sound/Coins"}) sound()->fnPlaySoundEffect(name, 3);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_TRUE(notesPlayed().empty());

    user()->fnSetSoundOnOff(true);
    sound()->fnPlaySoundEffect("sound/Button", 0);
    sound()->fnPlaySoundEffect("sound/foward", 3);
    EXPECT_EQ(effectsPlayed().size(), 1u);
    EXPECT_EQ(notesPlayed().size(), 1u);
}

TEST_F(GameSoundTest, MusicStartsOnceAndOnlyWhenSwitchedOn) {
    user()->fnSetBGMOnOff(false);
    player().clearRecord();
    sound()->fnBGMPlay();
    EXPECT_TRUE(player().record().empty());
    EXPECT_FALSE(player().isBackgroundMusicPlaying());

    user()->fnSetBGMOnOff(true);  // switching music on starts it through the sound service
    player().clearRecord();
    sound()->fnBGMPlay();
    sound()->fnBGMPlay();
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
    EXPECT_EQ(player().backgroundMusicFile(), "sound/BGM.ogg");
    // Setting the switch has already started the music, so neither call may start it again from
    // the beginning.
    for (const AudioCall& call : player().record()) EXPECT_NE(call.op, AudioOp::PlayMusic);

    sound()->fnBGMStop();
    ASSERT_FALSE(player().record().empty());
    EXPECT_EQ(player().record().back().op, AudioOp::StopMusic);
    EXPECT_TRUE(player().record().back().releaseData);
    EXPECT_FALSE(player().isBackgroundMusicPlaying());

    player().clearRecord();
    sound()->fnBGMPlay();
    ASSERT_EQ(player().record().size(), 1u);
    EXPECT_EQ(player().record()[0].op, AudioOp::PlayMusic);
    EXPECT_EQ(player().record()[0].file, "sound/BGM.ogg");
    EXPECT_TRUE(player().record()[0].loop);
}

TEST_F(GameSoundTest, FadeMovesOneHundredthPerFrameAndEndsOnTheTarget) {
    user();
    sound()->fnBGMPlay();
    ASSERT_TRUE(player().isBackgroundMusicPlaying());
    sound()->fnBGMVolume(0.5f);
    // Each call moves the volume by 0.01 whatever time is passed in. Going from 1 to 0.5 takes 50
    // calls: after 49 it is 0.51. The tolerance covers float rounding that builds up over the
    // steps.
    for (int frame = 1; frame <= 49; ++frame) {
        sound()->fnVolumeTick(1.f / 64);
        ASSERT_NEAR(player().getBackgroundMusicVolume(), 1.f - 0.01f * frame, 1e-4f) << "frame " << frame;
        ASSERT_NE(player().getBackgroundMusicVolume(), 0.5f) << "frame " << frame;
    }
    sound()->fnVolumeTick(1.f / 64);
    // Exact equality needs the last step to set the target itself, as the summed steps could be
    // off by rounding.
    EXPECT_EQ(player().getBackgroundMusicVolume(), 0.5f);

    // The fade is over: further frames leave the volume alone.
    player().clearRecord();
    sound()->fnVolumeTick(1.f / 64);
    EXPECT_TRUE(player().record().empty());

    // Back up, with the rise stopping exactly on a target between two steps.
    sound()->fnBGMVolume(0.525f);
    // From 0.5, two steps give 0.51 and 0.52. A third full step would reach 0.53, so it stops on
    // 0.525.
    sound()->fnVolumeTick(1.f / 64);
    sound()->fnVolumeTick(1.f / 64);
    EXPECT_NEAR(player().getBackgroundMusicVolume(), 0.52f, 1e-4f);
    sound()->fnVolumeTick(1.f / 64);
    EXPECT_EQ(player().getBackgroundMusicVolume(), 0.525f);
}

TEST_F(GameSoundTest, FadeWaitsWhileMusicIsPausedOrSwitchedOff) {
    user();
    sound()->fnBGMPlay();
    sound()->fnBGMVolume(0.f);
    sound()->fnVolumeTick(0.f);
    EXPECT_NEAR(player().getBackgroundMusicVolume(), 0.99f, 1e-4f);

    sound()->fnPauseSoundEffect();
    for (int i = 0; i < 5; ++i) sound()->fnVolumeTick(0.f);
    EXPECT_NEAR(player().getBackgroundMusicVolume(), 0.99f, 1e-4f);

    sound()->fnResumeSoundEffect();
    // The field is set directly, since fnSetBGMOnOff also acts on the music; here the flag alone
    // must hold the fade back.
    user()->m_bBGM = false;
    for (int i = 0; i < 5; ++i) sound()->fnVolumeTick(0.f);
    EXPECT_NEAR(player().getBackgroundMusicVolume(), 0.99f, 1e-4f);

    user()->m_bBGM = true;
    // The fade goes on from 0.99 with a single step; the calls made while it was held are not
    // caught up.
    sound()->fnVolumeTick(0.f);
    EXPECT_NEAR(player().getBackgroundMusicVolume(), 0.98f, 1e-4f);
}

TEST_F(GameSoundTest, PauseAndResumeCoverMusicAndEffects) {
    user();
    sound()->fnBGMPlay();
    player().clearRecord();
    sound()->fnPauseSoundEffect();
    EXPECT_TRUE(player().isBackgroundMusicPaused());
    sound()->fnResumeSoundEffect();
    EXPECT_TRUE(player().isBackgroundMusicPlaying());
    std::vector<AudioOp> ops;
    for (const AudioCall& call : player().record()) ops.push_back(call.op);
    // Music comes before effects both times, and no further call is allowed.
    EXPECT_EQ(ops, (std::vector<AudioOp>{AudioOp::PauseMusic, AudioOp::PauseAllEffects, AudioOp::ResumeMusic,
                                         AudioOp::ResumeAllEffects}));
}

TEST_F(GameSoundTest, DeletingTheServiceShutsThePlayerDown) {
    user();
    sound()->fnBGMPlay();
    player().clearRecord();
    delete GameSound::sm_pSound;
    // Cleared by hand so that no later use can reach the deleted object.
    GameSound::sm_pSound = nullptr;
    // Deleting the service leaves one call, End, which also ends the music; no separate stop is
    // recorded.
    ASSERT_EQ(player().record().size(), 1u);
    EXPECT_EQ(player().record()[0].op, AudioOp::End);
    EXPECT_FALSE(player().isBackgroundMusicPlaying());
}

}  // namespace
