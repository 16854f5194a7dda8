#include "core/managers/LevelsManager.h"

namespace Vantu::Managers {

LevelType LevelTypeExtension::ParseLevelType(const std::string& typeString) {
    // In declaration order, names compared exactly (case counts).
    for (const auto& [value, name] : LEVEL_TYPE_NAMES) {
        if (typeString == name) return value;
    }
    return LevelType::None;
}

}  // namespace Vantu::Managers
