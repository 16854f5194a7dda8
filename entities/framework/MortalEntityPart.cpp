/*
 * Stores the owner a part follows, and lets parts ask for it only while it has an army controller.
 */
#include "entities/framework/MortalEntityPart.h"

#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities {

void MortalEntityPart::Init(MortalEntity* mortalEntity) { _mortalEntity = mortalEntity; }

MortalEntity* MortalEntityPart::HostWithSide() const {
    MortalEntity* host = GetMortalEntity();
    return host != nullptr && host->GetArmyController() != nullptr ? host : nullptr;
}

}  // namespace Vantu::Entities
