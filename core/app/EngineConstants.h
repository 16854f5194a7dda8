#pragma once

namespace Vantu {

/// Build indices of the fixed scenes and the number of the player's first level.
struct EngineConstants {
    static constexpr int BOOTLOAD_LEVEL_INDEX = 0;
    static constexpr int BOOTSTRAP_LEVEL_INDEX = 0;
    static constexpr int SPLASH_LEVEL_INDEX = 1;
    static constexpr int SERVICES_LEVEL_INDEX = 2;
    static constexpr int UI_LEVEL_INDEX = 3;
    static constexpr int MAIN_MENU_LEVEL_INDEX = 4;
    /// Every build index from here on is a battle scene.
    static constexpr int START_LEVEL_INDEX = 5;
    static constexpr int LEVEL_INDEXING_STARTS_FROM = 1;
};

}  // namespace Vantu
