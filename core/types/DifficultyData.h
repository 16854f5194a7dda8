#pragma once
#include "core/types/BotLogicType.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// One difficulty record: the bot logic it plays with, the power factor on
/// every enemy unit, and the increments the wave and card choice use. It
/// applies from its `ApplyIndex` of the adaptive index on
/// (`DifficultyConfig::DifficultyData`).
struct DifficultyData {
    Vantu::BotLogicType BotLogicType = Vantu::BotLogicType::Easy;
    int ApplyIndex = 0;
    int CardsCountIncrement = 0;
    float LevelsCastleIncrement = 0.0f;
    float PowerFactor = 0.0f;

    VANTU_RECORD(BotLogicType, ApplyIndex, CardsCountIncrement, LevelsCastleIncrement, PowerFactor)
};

}  // namespace Vantu
