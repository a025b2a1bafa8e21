#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"

namespace ps {

void RegisterAudioTypes() {
    Resources::RegisterLoader<AudioClip>(LoadAudioClip);
    auto& registry = TypeRegistry::Instance();
    registry.Register<AudioSource>("AudioSource")
        .Custom(
            "clip",
            [](AudioSource& source, const Json& j, LoadContext& ctx) {
                if (j.is_null()) {
                    source.clip = nullptr;
                    return;
                }
                if (!j.is_string()) return ctx.Error("field clip wants a resource path");
                source.clip = Resources::Load<AudioClip>(j.get<std::string>());
            },
            [](const AudioSource& source) { return source.clip ? Json(source.clip->path()) : Json(nullptr); })
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .Field("playOnAwake", &AudioSource::playOnAwake);
    registry.Register<AudioListener>("AudioListener");
}

} // namespace ps
