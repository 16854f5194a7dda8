#pragma once

namespace Vantu {

/// The theme music the audio service can play on its theme layer.
enum class ThemeType : int {
    TutorialBattle = 0,
    Menu = 1,
    Battle = 2,
};

}  // namespace Vantu
