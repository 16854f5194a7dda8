#pragma once
#include "core/types/BotLogicType.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// How the bot of one level behaves: its logic step and how long it waits
/// before it starts. Held by level data and by the remote level overrides
/// (the levels manager will name it `LevelsManager::BotSettings`).
struct BotSettings {
    Vantu::BotLogicType BotLogicType = Vantu::BotLogicType::Easy;
    /// Seconds; above 0 the level's own bot starts that much later.
    float ActivationTimer = 0.0f;

    VANTU_RECORD(VANTU_FIELD_FLAGS(BotLogicType, FieldFlags::EnumAsName), ActivationTimer)
};

}  // namespace Vantu
