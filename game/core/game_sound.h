// GameSound: the sound service: effects and the background music through the engine's audio player,
// the rising note of the connection puzzles through the host's pitch player.
#pragma once

#include <array>
#include <string>

class GameSound {
public:
    static GameSound* getShareGameSound();
    static GameSound* sm_pSound;

    // The note factors: a major scale on the low sample (0..6), the same scale and the octave on the high one (7..14).
    static constexpr std::array<float, 15> kPitchTable = {1.f,  1.12f, 1.26f, 1.33f, 1.5f,  1.67f, 1.88f, 1.f,
                                                          1.12f, 1.26f, 1.33f, 1.5f,  1.67f, 1.88f, 2.f};

    GameSound() = default;
    // Shuts the engine's audio player down.
    ~GameSound();
    GameSound(const GameSound&) = delete;
    GameSound& operator=(const GameSound&) = delete;

    // Names come without the extension ("sound/Button"); index matters only for the rising note sound
    // ("sound/foward": the connections made so far), every other caller passes 0.
    void fnPlaySoundEffect(std::string name, int index);
    // name + ".ogg"
    std::string fnSoundFileNameChange(std::string name) const;
    // Pauses the music and every effect (the app goes to the background).
    void fnPauseSoundEffect();
    void fnResumeSoundEffect();
    // Starts "sound/BGM" looping when music is on and none plays.
    void fnBGMPlay();
    // Stops the music and releases it.
    void fnBGMStop();
    // Starts a fade of the music volume toward target (0 to 1).
    void fnBGMVolume(float target);
    // One fade step of 0.01 per frame while music is on and playing.
    void fnVolumeTick(float dt);

private:
    float m_fTargetVolume = 1.f;
    bool m_bFading = false;
};
