#pragma once
#include "core/types/EntityTypes.h"
#include "entities/effects/ParticlePoolable.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

class ArmyTypeSwitcher;

/// The whirl of a knight's whirlwind skill, at the knight, dressed in the
/// knight's side.
class WhirlwindParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 1; }
    /// Shows the side's decoration, when the effect has a switcher.
    virtual void Init(ArmyType armyType);

    VANTU_DECLARE_FIELDS()

private:
    Ref<ArmyTypeSwitcher> armyTypeSwitcher;
};

}  // namespace Vantu::Entities
