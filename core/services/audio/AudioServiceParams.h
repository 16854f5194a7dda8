#pragma once

namespace Vantu {

/// The mixer's exposed volume parameters, as `IAudioService::SetFloatParam` takes them.
struct AudioServiceParams {
    static constexpr const char* MasterVolume = "MasterVolume";
    static constexpr const char* MusicVolume = "MusicVolume";
    static constexpr const char* SFXVolume = "SFXVolume";
};

}  // namespace Vantu
