// GameSound: effects with the note-pitch rule, music, pause and resume, and the per-frame music fade.
#include "core/game_sound.h"

#include <algorithm>
#include <cmath>

#include "core/game_base.h"
#include "core/game_jni_helper.h"
#include "base/puzzle_kind_table.h"
#include "data/game_user_data.h"
#include "engine/audio.h"
#include "engine/log.h"

GameSound* GameSound::sm_pSound = nullptr;

namespace {

constexpr float kFadeStep = 0.01f;
// Float steps drift a little from the 0.01 grid; a remainder this close to one step is the last step.
constexpr float kFadeSlack = 1e-4f;
constexpr int kHighNoteFrom = 8;  // connection counts above 7 use the sample an octave up

const std::string kNoteName = "sound/foward";

bool effectsOn() { return GameUserData::getShareGameUserData()->m_bSound; }
bool musicOn() { return GameUserData::getShareGameUserData()->m_bBGM; }

// Only the connection puzzles play the rising note. Without a hub no puzzle runs; the sound service never builds one.
bool notePuzzleRunning() {
    if (GameBase::sm_pGameBase == nullptr) return false;
    const lumareef::PuzzleKindEntry* kind = lumareef::puzzleKindEntry(GameBase::sm_pGameBase->getGameState());
    return kind != nullptr && kind->risingNote;
}

}  // namespace

GameSound* GameSound::getShareGameSound() {
    if (sm_pSound == nullptr) sm_pSound = new GameSound();
    return sm_pSound;
}

GameSound::~GameSound() { eng::AudioPlayer::instance().end(); }

void GameSound::fnPlaySoundEffect(std::string name, int index) {
    if (name == "sound/Point" || !effectsOn()) return;
    eng::AudioPlayer& player = eng::AudioPlayer::instance();

    std::string file;
    int tableIndex = index;
    const bool note = name == kNoteName;
    if (note) {
        if (!notePuzzleRunning()) {
            player.playEffect(fnSoundFileNameChange("sound/Bulb"), false, 1.f, 0.f, 1.f);
            return;
        }
        file = fnSoundFileNameChange(index >= kHighNoteFrom ? kNoteName + "2" : kNoteName);
        tableIndex = std::min(std::max(index, 1), static_cast<int>(kPitchTable.size())) - 1;
    } else {
        file = fnSoundFileNameChange(name);
    }

    float pitch = 1.f;
    if (tableIndex >= 0 && tableIndex < static_cast<int>(kPitchTable.size())) {
        pitch = kPitchTable[static_cast<size_t>(tableIndex)];
    } else {
        eng::log("### fnPlaySoundEffect index out of range %s %d ###", name.c_str(), index);
    }

    if (note) {
        GameJniHelper::getShareGameJniHelper()->fnPitchPlay(file, pitch);
    } else {
        player.playEffect(file, false, pitch, 0.f, 1.f);
    }
}

std::string GameSound::fnSoundFileNameChange(std::string name) const { return name + ".ogg"; }

void GameSound::fnPauseSoundEffect() {
    eng::AudioPlayer::instance().pauseBackgroundMusic();
    eng::AudioPlayer::instance().pauseAllEffects();
}

void GameSound::fnResumeSoundEffect() {
    eng::AudioPlayer::instance().resumeBackgroundMusic();
    eng::AudioPlayer::instance().resumeAllEffects();
}

void GameSound::fnBGMPlay() {
    if (!musicOn() || eng::AudioPlayer::instance().isBackgroundMusicPlaying()) return;
    eng::AudioPlayer::instance().playBackgroundMusic(fnSoundFileNameChange("sound/BGM"), true);
}

void GameSound::fnBGMStop() { eng::AudioPlayer::instance().stopBackgroundMusic(true); }

void GameSound::fnBGMVolume(float target) {
    m_fTargetVolume = std::clamp(target, 0.f, 1.f);
    m_bFading = true;
}

// A fade left unfinished while the music is off or not playing goes on when it plays again.
void GameSound::fnVolumeTick(float /*dt*/) {
    eng::AudioPlayer& player = eng::AudioPlayer::instance();
    if (!m_bFading || !musicOn() || !player.isBackgroundMusicPlaying()) return;
    const float volume = player.getBackgroundMusicVolume();
    if (std::fabs(m_fTargetVolume - volume) <= kFadeStep + kFadeSlack) {
        player.setBackgroundMusicVolume(m_fTargetVolume);
        m_bFading = false;
        return;
    }
    player.setBackgroundMusicVolume(volume < m_fTargetVolume ? volume + kFadeStep : volume - kFadeStep);
}
