#pragma once

/// Registers the audio module for scenes and resources: the AudioSource and
/// AudioListener components, the AudioClip and AudioMixer assets and the
/// bare .wav loader, and the audio frame system. Idempotent. A world reset
/// drops the frame system; the next sound or mixer transition adds it back.
void RegisterEngineAudioTypes();
