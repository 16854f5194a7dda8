#pragma once

namespace Vantu {

/// The kinds of sound channel a caller can ask the audio service for; the
/// audio service names it as its nested `SourceType`.
enum class AudioSourceType : int {
    Battle = 0,
    Ambient = 1,
    Other = 2,
    UI = 3,
    CaslteBuilding = 4,
};

}  // namespace Vantu
