#include "battle/flow/SequenceTypes.h"

#include "battle/flow/BattleSequence.h"
#include "battle/flow/BonusSequence.h"
#include "battle/flow/DefenseSequence.h"
#include "battle/flow/LevelTimer.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Flow {

void RegisterSequenceTypes() {
    TypeRegistry::RegisterComponent<BattleSequence>("BattleSequence");
    TypeRegistry::RegisterComponent<BonusSequence>("BonusSequence");
    TypeRegistry::RegisterComponent<DefenseSequence>("DefenseSequence");
    TypeRegistry::RegisterComponent<LevelTimer>("LevelTimer");
}

}  // namespace Vantu::Flow
