#pragma once
#include "entities/bars/MortalEntityBar.h"

namespace Vantu::Entities::Bars {

/// The skill energy of its owner over the energy its active skill needs;
/// shown while the owner lives and has some energy.
class EnergyBar : public MortalEntityBar {
public:
    Vector3 GetBarPosition() const override;
    float GetTargetProgress() const override;

    int GetPoolStartElementsCount() const override { return 3; }

protected:
    bool ShouldShow() const override;
    bool ShouldHide() const override { return OwnerExistsAndDead(); }
};

class EnergyBar2D : public Bar2D<EnergyBar> {};

}  // namespace Vantu::Entities::Bars
