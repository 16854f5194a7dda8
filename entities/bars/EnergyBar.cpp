/*
 * Reads position, progress and visibility from the owner, falling back to zero values without one.
 */
#include "entities/bars/EnergyBar.h"

#include "entities/mortal/MortalEntity.h"

namespace Vantu::Entities::Bars {

Vector3 EnergyBar::GetBarPosition() const {
    const MortalEntity* owner = Owner();
    return owner != nullptr ? owner->Position() + owner->GetEnergyBarPosition() : Vector3();
}

float EnergyBar::GetTargetProgress() const {
    const MortalEntity* owner = Owner();
    return owner != nullptr ? owner->GetEnergyProgress() : 0.0f;
}

bool EnergyBar::ShouldShow() const {
    const MortalEntity* owner = Owner();
    // Tested only while the bar is hidden: energy falling back to 0 does not hide a shown bar.
    return owner != nullptr && owner->IsAlive() && owner->GetCurrentEnergy() > 0.0f;
}

}  // namespace Vantu::Entities::Bars
