/*
 * Plays voices through two halves that share their ids: the C++ class hands out clip and voice
 * numbers, and the JavaScript functions keep buffers and voices under them in Module.psAudio.
 * Start uploads the clip if needed, then starts a source on its buffer. A Web Audio source cannot
 * be started twice, so pausing notes the offset in pausedAt_ and drops the source, and resuming
 * starts a new one from there.
 */
#include "engine/audio/web/WebAudioDevice.h"

#include <emscripten.h>

namespace ps {
namespace {

// clang-format off
EM_JS(int, ps_js_audio_open, (), {
    if (Module.psAudio) return 1;
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return 0;
    var a = { ctx: new Ctx(), buffers: {}, voices: {}, started: 0 };
    Module.psAudio = a;
    // Browsers keep the context suspended until the player acts on the page.
    var wake = function() { if (a.ctx.state !== "running") a.ctx.resume(); };
    ["pointerdown", "touchend", "keydown", "mousedown"].forEach(function(t) {
        // Capturing on the window hears the press even when an element of the page stops the event
        // from spreading.
        window.addEventListener(t, wake, { capture: true, passive: true });
    });
    return 1;
});
// Splits the interleaved samples into one float array per channel: -32768 becomes -1.0 and 16384
// becomes 0.5. The buffer has at least one frame because createBuffer refuses a length of 0.
EM_JS(void, ps_js_audio_clip, (int id, const short* samples, int count, int channels, int rate), {
    var a = Module.psAudio;
    var frames = (count / channels) | 0;
    var buf = a.ctx.createBuffer(channels, Math.max(1, frames), rate);
    for (var c = 0; c < channels; ++c) {
        var out = buf.getChannelData(c);
        // HEAP16 is indexed in 16-bit units, so the byte address is halved.
        for (var i = 0; i < frames; ++i) out[i] = HEAP16[(samples >> 1) + i * channels + c] / 32768;
    }
    a.buffers[id] = buf;
});
// Serves both a first start and a resume: a voice already in the table keeps its own clip, volume,
// pitch and loop, and those arguments are ignored. startedAt is set back so that
// ps_js_audio_offset carries on: resumed at 3 s with pitch 2 it is now - 1.5, and one second later
// the offset is 2.5 * 2 = 5 s.
EM_JS(int, ps_js_audio_start, (double voice, int clip, float volume, float pitch, int loop, double offset), {
    var a = Module.psAudio;
    var v = a.voices[voice] || { clip: clip, volume: volume, pitch: pitch, loop: !!loop };
    var buf = a.buffers[v.clip];
    if (!buf) return 0;
    var src = a.ctx.createBufferSource();
    src.buffer = buf;
    src.loop = v.loop;
    src.playbackRate.value = v.pitch;
    var gain = a.ctx.createGain();
    gain.gain.value = v.volume;
    src.connect(gain).connect(a.ctx.destination);
    src.onended = function() { if (a.voices[voice] && a.voices[voice].src === src) a.voices[voice].src = null; };
    src.start(0, offset % buf.duration);
    v.src = src;
    v.gain = gain;
    v.startedAt = a.ctx.currentTime - offset / v.pitch;
    a.voices[voice] = v;
    a.started++;
    return 1;
});
// Without `forget` the entry stays in the table, which a later resume needs.
EM_JS(void, ps_js_audio_stop, (double voice, int forget), {
    var a = Module.psAudio;
    var v = a && a.voices[voice];
    if (!v) return;
    if (v.src) { try { v.src.onended = null; v.src.stop(); } catch (e) {} v.src = null; }
    if (forget) delete a.voices[voice];
});
// Gives -1 for a voice that is unknown, paused or played out. A loop's offset runs on past the
// clip's length; the next start wraps it.
EM_JS(double, ps_js_audio_offset, (double voice), {
    var a = Module.psAudio;
    var v = a && a.voices[voice];
    if (!v || !v.src) return -1;
    return (a.ctx.currentTime - v.startedAt) * v.pitch;
});
EM_JS(void, ps_js_audio_volume, (double voice, float volume), {
    var a = Module.psAudio;
    var v = a && a.voices[voice];
    if (!v) return;
    v.volume = volume;
    if (v.gain) v.gain.gain.value = volume;
});
// clang-format on

} // namespace

WebAudioDevice::WebAudioDevice() { ps_js_audio_open(); }

WebAudioDevice::~WebAudioDevice() = default;

int WebAudioDevice::ClipId(const std::shared_ptr<const AudioClip>& clip) {
    auto it = clips_.find(clip.get());
    // A new clip can get the address of one that is gone; the expired weak_ptr tells them apart
    // and forces a fresh upload.
    if (it != clips_.end() && !it->second.first.expired()) return it->second.second;
    const int id = nextClip_++;
    ps_js_audio_clip(id, clip->samples().data(), int(clip->samples().size()), clip->channels(), clip->frequency());
    clips_[clip.get()] = {clip, id};
    return id;
}

AudioDevice::Voice WebAudioDevice::Start(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& s) {
    if (!clip || clip->samples().empty() || !ps_js_audio_open()) return 0;
    const int id = ClipId(clip);
    const Voice v = nextVoice_++;
    if (!ps_js_audio_start(double(v), id, s.volume, s.pitch > 0 ? s.pitch : 1.0f, s.loop, 0)) return 0;
    return v;
}

void WebAudioDevice::Stop(Voice voice) {
    pausedAt_.erase(voice);
    ps_js_audio_stop(double(voice), 1);
}

void WebAudioDevice::SetPaused(Voice voice, bool paused) {
    if (paused) {
        const double at = ps_js_audio_offset(double(voice));
        // Pausing a second time ends here too, so the first offset is kept.
        if (at < 0) return;
        pausedAt_[voice] = at;
        ps_js_audio_stop(double(voice), 0);
    } else if (auto it = pausedAt_.find(voice); it != pausedAt_.end()) {
        // The zeros are placeholders: the voice's entry supplies the real settings.
        ps_js_audio_start(double(voice), 0, 0, 0, 0, it->second);
        pausedAt_.erase(it);
    }
}

void WebAudioDevice::SetVolume(Voice voice, float volume) { ps_js_audio_volume(double(voice), volume); }

} // namespace ps
