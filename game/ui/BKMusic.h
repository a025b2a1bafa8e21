#pragma once
// The game's one audio manager, kept across scenes: the background music, one-shot effects played by
// resource path, looping and timed effects and random voice lines. Whether music and effects play at all
// is the wallet's music and sound switch (read from the store at each play); how loud is this manager's
// own music and sound volume ("MusicValue" / "SoundValue" in the store).
//
// Every effect played by path gets a temporary scene object with one audio source, tagged "TempSounds"
// and named after its kind: "SoundTemp_" + path (gone after the clip's length + 0.1 s), "LoopSound_" +
// path (until stopped), "TimedSound_" + path (gone after the given time), "Voice_" + path.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameSession.h"

namespace ps::game {

class BKMusic : public Behaviour {
public:
    static void Describe(TypeBuilder<BKMusic>& b);

    // The live audio manager; nullptr before the first one is created or after it is gone.
    static BKMusic* Instance() { return instance.Get(); }
    static inline Ref<BKMusic>& instance = GameSession::current.audio; // in the game session

    // Set in the scene / resource.
    std::vector<std::shared_ptr<AudioClip>> BtnClips; // clips for PlaySound(index)
    std::vector<std::string> talkVoiceRes;           // voice clip names under "Sounds/"

    std::shared_ptr<AudioClip> bgmClip; // the current background music
    bool isStopVoice = false;           // once true, voice lines no longer chain
    // Every effect object made here; entries may already be destroyed and are skipped.
    std::vector<Ref<SceneObject>> soundObjects;

    float SoundValue() const { return soundValue_; }
    float MusicValue() const { return musicValue_; }
    AudioSource* bgmSource() const { return _bgmSource.Get(); }
    AudioSource* btnSource() const { return _btnSource.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

    void PlayMusic(const std::string& path);
    void StopMusic(const std::string& path); // the path plays no part
    void PlayBackgroundMusic();
    void StopBackgroundMusic();

    // The effect used by every screen and weapon; silent while the sound switch is off.
    void PlaySound(const std::string& path);
    void PlaySound(int index);
    void PlaySound(const std::string& path, float desTime);
    void PlayLoopingSound(const std::string& path);
    void PlaySound1(const std::string& path); // PlayLoopingSound with the clip loaded over a frame
    void stopSound(const std::string& path);  // the first looping effect of that path
    void stopSound1(const std::string& path); // every looping effect of that path

    void PlayVoice();
    void PlayVoice(std::vector<std::shared_ptr<AudioClip>> clips);
    void ClaerVoice();

    void StopSounds();
    void OpenSounds();
    void ChangeMusicValue(float v);
    void ChangeSoundValue(float v);

private:
    SceneObject* MakeSoundObject(const std::string& name, const std::shared_ptr<AudioClip>& clip, bool loop);
    void Remember(SceneObject* object);
    void DropDestroyed();
    void LoadVolumes();
    Routine LoopingSoundRoutine(std::string path);
    Routine TimedSoundRoutine(std::string path, float desTime);
    Routine VoiceRoutine();
    Routine VoiceClipsRoutine(std::vector<std::shared_ptr<AudioClip>> clips);

    Ref<AudioSource> _bgmSource;
    Ref<AudioSource> _btnSource;
    float soundValue_ = 1.0f;
    float musicValue_ = 1.0f;
    bool duplicate_ = false;
};

} // namespace ps::game
