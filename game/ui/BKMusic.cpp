/*
 * Plays music, button clicks, effects and chained voice lines through one manager kept across
 * scenes. Music and button clips use two sources on the manager's own object; other sounds each
 * get a scene object from MakeSoundObject, listed in soundObjects, whose name prefix later tells
 * the stop and volume methods what it is. Two kinds of setting act separately: the wallet's
 * switches gate PlayMusic and the PlaySound that takes only a path, while musicValue_ and
 * soundValue_ are volumes kept in SaveStore.
 */
#include "game/ui/BKMusic.h"

#include <algorithm>
#include <string_view>

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"

namespace ps::game {
namespace {

constexpr std::string_view kTempSoundsTag = "TempSounds";
constexpr std::string_view kSoundTemp = "SoundTemp_";
constexpr std::string_view kLoopSound = "LoopSound_";
constexpr std::string_view kTimedSound = "TimedSound_";
constexpr std::string_view kVoice = "Voice_";
constexpr std::string_view kSoundsFolder = "Sounds/";
constexpr float kOneShotTail = 0.1f; // a one-shot object outlives its clip by this much

std::string Join(std::string_view a, std::string_view b) {
    std::string s(a);
    s += b;
    return s;
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
// The size test must come first: with a suffix longer than s the unsigned subtraction would wrap
// and substr would throw.
bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Gives null for a null object as well as for one without a source, so callers make a single test.
AudioSource* SourceOf(SceneObject* object) { return object ? object->GetComponent<AudioSource>() : nullptr; }

// The wallet's switch, read from the store and written back into its cache.
bool MusicSwitchOn() { return BrawnManager::Instance().MusicValue() != 0; }
bool SoundSwitchOn() { return BrawnManager::Instance().SoundValue() != 0; }

} // namespace

void BKMusic::OnCreate() {
    if (BKMusic* live = instance.Get(); live && live != this) {
        // One audio manager for the whole run: a copy arriving with a later scene leaves.
        duplicate_ = true;
        world().Destroy(owner());
        return;
    }
    // Registered before anything else is set up, so a later copy finds this one and leaves without
    // adding sources or loading volumes.
    instance = this;
    world().KeepAcrossScenes(owner());

    AudioSource* bgm = owner()->AddComponent<AudioSource>();
    bgm->loop = true;
    bgm->playOnAwake = false;
    bgm->spatialBlend = 0;
    _bgmSource = bgm;
    // A second source, so that a button click does not replace the music clip.
    AudioSource* btn = owner()->AddComponent<AudioSource>();
    btn->playOnAwake = false;
    btn->spatialBlend = 0;
    _btnSource = btn;

    LoadVolumes();
}

// Only the registered manager clears instance; a departing duplicate must not unregister the live
// one.
void BKMusic::OnDestroy() {
    if (!duplicate_ && instance.Get() == this) instance = nullptr;
}

// A missing key means full volume. Only the manager's own two sources are updated here; OpenSounds
// applies the values to the sound objects itself.
void BKMusic::LoadVolumes() {
    SaveStore& store = SaveStore::Current();
    musicValue_ = store.HasKey(SaveKeys::kMusicValue) ? store.GetFloat(SaveKeys::kMusicValue, 1.0f) : 1.0f;
    soundValue_ = store.HasKey(SaveKeys::kSoundValue) ? store.GetFloat(SaveKeys::kSoundValue, 1.0f) : 1.0f;
    if (AudioSource* s = _bgmSource.Get()) s->volume = musicValue_;
    if (AudioSource* s = _btnSource.Get()) s->volume = soundValue_;
}

// ---------------------------------------------------------------- music

void BKMusic::PlayMusic(const std::string& path) {
    Log::Info("播放音乐");
    // Tested before loading, so with the switch off bgmClip keeps its previous clip.
    if (!MusicSwitchOn()) return;
    bgmClip = LoadAudioClip(path);
    if (!bgmClip) {
        Log::Error("无法加载音乐资源: " + path);
        return;
    }
    PlayBackgroundMusic();
}

// The path is ignored: whichever background music is set gets stopped.
void BKMusic::StopMusic(const std::string& /*path*/) {
    Log::Info("停止播放音乐");
    StopBackgroundMusic();
}

void BKMusic::PlayBackgroundMusic() {
    AudioSource* bgm = _bgmSource.Get();
    if (!bgmClip || !bgm) {
        Log::Warning("无法播放背景音乐：没有设置bgmClip");
        return;
    }
    bgm->clip = bgmClip;
    bgm->volume = musicValue_;
    // Undoes the mute that StopBackgroundMusic leaves set.
    bgm->mute = false;
    bgm->Play(); // from the start, also when it was already playing
    Log::Info("播放背景音乐: " + bgmClip->name());
}

void BKMusic::StopBackgroundMusic() {
    AudioSource* bgm = _bgmSource.Get();
    if (!bgmClip || !bgm) {
        Log::Warning("无法停止播放背景音乐：没有设置bgmClip");
        return;
    }
    bgm->volume = musicValue_;
    // The mute outlasts the stop: OpenSounds may start this source again, and it then stays silent
    // until PlayBackgroundMusic unmutes it.
    bgm->mute = true;
    bgm->Stop();
    Log::Info("停止播放背景音乐: " + bgmClip->name());
}

// ---------------------------------------------------------------- effects

SceneObject* BKMusic::MakeSoundObject(const std::string& name, const std::shared_ptr<AudioClip>& clip, bool loop) {
    // The sound is already playing and listed on return, but its lifetime is the caller's job:
    // one-shots schedule a Destroy, loops stay until a stop method removes them.
    SceneObject* object = world().CreateObject(name);
    object->SetTag(std::string(kTempSoundsTag));
    AudioSource* source = object->AddComponent<AudioSource>();
    source->clip = clip;
    source->loop = loop;
    source->volume = soundValue_;
    source->spatialBlend = 0;
    source->Play();
    Remember(object);
    return object;
}

void BKMusic::Remember(SceneObject* object) {
    // Entries of objects already gone are skipped by every walk; dropping them here keeps the list from
    // growing with every shot of a long session.
    DropDestroyed();
    soundObjects.emplace_back(object);
}

// Removes empty references and destroyed objects alike. OpenSounds, ChangeMusicValue and
// ChangeSoundValue call this right before loops that use each object without a null test.
void BKMusic::DropDestroyed() {
    std::erase_if(soundObjects, [](const Ref<SceneObject>& r) { return !r || r->isDestroyed(); });
}

void BKMusic::PlaySound(const std::string& path) {
    if (!SoundSwitchOn()) return;
    auto clip = LoadAudioClip(path);
    if (!clip) {
        Log::Error("无法加载音效资源: " + path);
        return;
    }
    SceneObject* object = MakeSoundObject(Join(kSoundTemp, path), clip, false);
    // The delay counts from the start of playback: a 1.5 second clip is removed after 1.6 seconds.
    world().Destroy(object, clip->length() + kOneShotTail);
}

void BKMusic::PlaySound(int index) {
    AudioSource* btn = _btnSource.Get();
    // The range test must precede the indexing; an unset clip or a missing source ends in the same
    // warning.
    if (index >= 0 && index < int(BtnClips.size()) && BtnClips[size_t(index)] && btn) {
        const auto& clip = BtnClips[size_t(index)];
        btn->clip = clip;
        btn->volume = soundValue_;
        btn->Play();
        Log::Info("播放按钮音效: " + clip->name());
    } else {
        Log::Warning("按钮音效索引无效或未设置: " + std::to_string(index));
    }
}

void BKMusic::PlaySound(const std::string& path, float desTime) { StartRoutine(TimedSoundRoutine(path, desTime)); }

// path is taken by value because the routine resumes in a later frame, when the caller's string
// may be gone.
Routine BKMusic::TimedSoundRoutine(std::string path, float desTime) {
    co_await NextFrame{}; // the clip arrives in a later frame
    auto clip = LoadAudioClip(path);
    if (!clip) {
        Log::Error("无法加载音效资源: " + path);
        co_return;
    }
    SceneObject* object = MakeSoundObject(Join(kTimedSound, path), clip, false);
    // desTime alone sets the lifetime: a clip of 5 seconds with desTime 2 is cut off after 2.
    world().Destroy(object, desTime);
}

void BKMusic::PlayLoopingSound(const std::string& path) {
    auto clip = LoadAudioClip(path);
    if (!clip) {
        Log::Error("无法加载循环音效资源: " + path);
        return;
    }
    // Uses the LoopSound_ prefix that stopSound, stopSound1 and ChangeMusicValue look for; no
    // removal is scheduled.
    MakeSoundObject(Join(kLoopSound, path), clip, true);
}

void BKMusic::PlaySound1(const std::string& path) { StartRoutine(LoopingSoundRoutine(path)); }

// PlayLoopingSound's work done one frame later, again with its own copy of the path.
Routine BKMusic::LoopingSoundRoutine(std::string path) {
    co_await NextFrame{};
    auto clip = LoadAudioClip(path);
    if (!clip) {
        Log::Error("无法加载循环音效资源: " + path);
        co_return;
    }
    MakeSoundObject(Join(kLoopSound, path), clip, true);
}

// Stops only the first match in list order, and the name need only contain the wanted text: "rain"
// also matches "LoopSound_rain2". stopSound1 wants the text at the end of the name and stops every
// match.
void BKMusic::stopSound(const std::string& path) {
    const std::string wanted = Join(kLoopSound, path);
    const auto list = soundObjects;
    for (const auto& ref : list) {
        SceneObject* object = ref.Get();
        if (!object || object->isDestroyed()) continue;
        if (object->name().find(wanted) == std::string::npos) continue;
        if (AudioSource* s = SourceOf(object); s && s->isPlaying()) s->Stop();
        world().Destroy(object);
        std::erase(soundObjects, ref);
        return;
    }
}

void BKMusic::stopSound1(const std::string& path) {
    const std::string wanted = Join(kLoopSound, path);
    // Walks a copy, since erasing from soundObjects inside the loop would invalidate its
    // iterators.
    const auto list = soundObjects;
    for (const auto& ref : list) {
        SceneObject* object = ref.Get();
        if (!object || object->isDestroyed()) continue;
        if (!EndsWith(object->name(), wanted)) continue;
        if (AudioSource* s = SourceOf(object); s && s->isPlaying()) s->Stop();
        world().Destroy(object);
        std::erase(soundObjects, ref);
    }
}

// ---------------------------------------------------------------- voice lines

void BKMusic::PlayVoice() { StartRoutine(VoiceRoutine()); }

void BKMusic::PlayVoice(std::vector<std::shared_ptr<AudioClip>> clips) {
    StartRoutine(VoiceClipsRoutine(std::move(clips)));
}

// Each run plays one random line, waits out its length and starts a fresh run for the next, so the
// chain goes on until the list is empty, a clip fails to load or isStopVoice is set.
Routine BKMusic::VoiceRoutine() {
    if (talkVoiceRes.empty()) co_return;
    const std::string path =
        Join(kSoundsFolder, talkVoiceRes[size_t(Random::Range(0, int(talkVoiceRes.size())))]);
    co_await NextFrame{};
    auto clip = LoadAudioClip(path);
    if (!clip) co_return; // a voice line that does not load is skipped silently
    // Held as a Ref, not a raw pointer, because the object may be destroyed during the wait; it is
    // tested again before the final Destroy.
    Ref<SceneObject> object = MakeSoundObject(Join(kVoice, path), clip, false);
    const float length = clip->length();
    if (!isStopVoice) {
        co_await WaitSeconds{length};
        StartRoutine(VoiceRoutine());
    }
    if (object) world().Destroy(object.Get(), length + kOneShotTail);
}

// The same chain over clips that are already loaded, so no frame is spent before playing. The list
// moves on to the next run; an empty list or an unset clip ends the chain.
Routine BKMusic::VoiceClipsRoutine(std::vector<std::shared_ptr<AudioClip>> clips) {
    if (clips.empty()) co_return;
    auto clip = clips[size_t(Random::Range(0, int(clips.size())))];
    if (!clip) co_return;
    Ref<SceneObject> object = MakeSoundObject(Join(kVoice, clip->name()), clip, false);
    const float length = clip->length();
    if (!isStopVoice) {
        co_await WaitSeconds{length};
        // An empty clip must not chain within one frame.
        if (length <= 0) co_await NextFrame{};
        StartRoutine(VoiceClipsRoutine(std::move(clips)));
    }
    if (object) world().Destroy(object.Get(), length + kOneShotTail);
}

void BKMusic::ClaerVoice() {
    // Stopped first, or a voice routine still waiting would wake and start the next line. This
    // covers all of the manager's routines, including timed and looping sounds still waiting for
    // their frame.
    StopAllRoutines();
    isStopVoice = true;
    const auto list = soundObjects;
    for (const auto& ref : list) {
        SceneObject* object = ref.Get();
        if (!object || object->isDestroyed() || !StartsWith(object->name(), kVoice)) continue;
        world().Destroy(object);
        std::erase(soundObjects, ref);
    }
}

// ---------------------------------------------------------------- all sounds

void BKMusic::StopSounds() {
    // Paused rather than stopped, so OpenSounds can resume from the same position.
    for (AudioSource* s : {_bgmSource.Get(), _btnSource.Get()})
        if (s && s->isPlaying()) s->Pause();
    for (const auto& ref : soundObjects)
        if (AudioSource* s = SourceOf(ref.Get()); s && s->isPlaying()) s->Pause();
    AudioListener::SetVolume(0);
    // Zeroed in memory only: sounds created from now on start silent, while the saved volumes
    // remain for OpenSounds to reload.
    soundValue_ = 0;
    musicValue_ = 0;
    ClaerVoice();
}

void BKMusic::OpenSounds() {
    AudioListener::SetVolume(1);
    if (AudioSource* bgm = _bgmSource.Get(); bgm && !bgm->isPlaying() && bgm->clip) {
        // UnPause resumes a paused source; one that was not paused is still not playing afterwards
        // and starts from the beginning.
        bgm->UnPause();
        if (!bgm->isPlaying()) bgm->Play();
    }
    for (const auto& ref : soundObjects) {
        AudioSource* s = SourceOf(ref.Get());
        if (!s || s->isPlaying()) continue;
        s->UnPause();
        if (!s->isPlaying() && s->clip) s->Play();
    }
    // StopSounds zeroed the volumes without saving them: bring back the player's own volumes (as
    // loaded at start), not the zeros, or every sound would stay silent.
    LoadVolumes();
    DropDestroyed();
    for (const auto& ref : soundObjects) {
        SceneObject* object = ref.Get();
        if (StartsWith(object->name(), kVoice)) continue;
        // Looping objects follow the music volume, all others the sound volume.
        if (AudioSource* s = SourceOf(object)) s->volume = s->loop ? musicValue_ : soundValue_;
    }
}

void BKMusic::ChangeMusicValue(float v) {
    // Out-of-range input is clamped before it is saved, so 1.4 is stored as 1.
    musicValue_ = std::clamp(v, 0.0f, 1.0f);
    SaveStore& store = SaveStore::Current();
    store.SetFloat(SaveKeys::kMusicValue, musicValue_);
    store.Save();
    if (AudioSource* bgm = _bgmSource.Get()) bgm->volume = musicValue_;
    DropDestroyed();
    for (const auto& ref : soundObjects) {
        SceneObject* object = ref.Get();
        // Of the sound objects, only active ones with the loop prefix follow the music volume.
        if (!object->activeInHierarchy() || !StartsWith(object->name(), kLoopSound)) continue;
        if (AudioSource* s = SourceOf(object); s && s->loop) s->volume = musicValue_;
    }
}

void BKMusic::ChangeSoundValue(float v) {
    soundValue_ = std::clamp(v, 0.0f, 1.0f);
    SaveStore& store = SaveStore::Current();
    store.SetFloat(SaveKeys::kSoundValue, soundValue_);
    store.Save();
    if (AudioSource* btn = _btnSource.Get()) btn->volume = soundValue_;
    DropDestroyed();
    for (const auto& ref : soundObjects) {
        SceneObject* object = ref.Get();
        // Voice objects are skipped because ClaerVoice removes them at the end, so changing the
        // sound volume also ends the voice lines.
        if (StartsWith(object->name(), kVoice)) continue;
        if (AudioSource* s = SourceOf(object); s && !s->loop) s->volume = soundValue_;
    }
    ClaerVoice();
}

void BKMusic::Describe(TypeBuilder<BKMusic>& b) {
    // Only the two clip lists are registered by name; OnCreate makes the sources and loads the
    // volumes.
    b.Field("talkVoiceRes", &BKMusic::talkVoiceRes).Field("BtnClips", &BKMusic::BtnClips);
}

} // namespace ps::game
