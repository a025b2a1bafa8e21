/*
 * Ties clips and the two audio components to the names content files use, so it must run before
 * content that needs them is loaded.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"

namespace ps {

void RegisterAudioTypes() {
    Resources::RegisterLoader<AudioClip>(LoadAudioClip, "audio clip");
    auto& registry = TypeRegistry::Instance();
    registry.Register<AudioSource>("AudioSource");
    registry.Register<AudioListener>("AudioListener");
}

} // namespace ps
