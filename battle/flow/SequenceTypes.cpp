/*
 * Registers the components of the battle flow with the type registry, each under a string name.
 */
#include "battle/flow/SequenceTypes.h"

#include "battle/flow/BattleSequence.h"
#include "battle/flow/BonusSequence.h"
#include "battle/flow/DefenseSequence.h"
#include "battle/flow/JourneyCameraStep.h"
#include "battle/flow/JourneyModeCamera.h"
#include "battle/flow/JourneySequence.h"
#include "battle/flow/LevelTimer.h"
#include "battle/flow/ObjectTransitionListener.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::Flow {

void RegisterSequenceTypes() {
    // Each name is written out apart from the class it stands for, so renaming a class does not
    // change its registered name. Changing a string does, and data that refers to the old name
    // would no longer match. A new flow component needs its own line here.
    TypeRegistry::RegisterComponent<BattleSequence>("BattleSequence");
    TypeRegistry::RegisterComponent<BonusSequence>("BonusSequence");
    TypeRegistry::RegisterComponent<DefenseSequence>("DefenseSequence");
    TypeRegistry::RegisterComponent<LevelTimer>("LevelTimer");
    TypeRegistry::RegisterComponent<JourneySequence>("JourneySequence");
    TypeRegistry::RegisterComponent<JourneyModeCamera>("JourneyModeCamera");
    TypeRegistry::RegisterComponent<JourneyCameraStep>("JourneyCameraStep");
    TypeRegistry::RegisterComponent<ObjectTransitionListener>("ObjectTransitionListener");
}

}  // namespace Vantu::Flow
