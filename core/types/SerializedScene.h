#pragma once
#include <string>

#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// A scene named by its path in the build list, as data refers to levels.
struct SerializedScene {
    std::string ScenePath;

    VANTU_RECORD(ScenePath)
};

}  // namespace Vantu
