#pragma once

namespace Vantu {

/// Registers the audio service component and the audio config asset.
void RegisterAudioServiceTypes();

}  // namespace Vantu
