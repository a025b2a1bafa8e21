#pragma once
// Hooks the audio module into content loading: clips load through Resources::Load<AudioClip>,
// and scene files can carry AudioSource and AudioListener components. Call once at start-up.
//
// AudioSource fields in files: "clip" (a resource path such as "Sounds/menubg"), "volume",
// "pitch", "loop", "mute", "spatialBlend", "minDistance", "maxDistance", "playOnAwake".
namespace ps {

void RegisterAudioTypes();

} // namespace ps
