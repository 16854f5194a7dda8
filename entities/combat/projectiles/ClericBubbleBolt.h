#pragma once
#include "entities/combat/projectiles/Projectile.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities {

/// A cleric's shielding bolt: it deals no damage; on arrival the entity it
/// followed, when still alive in the same use, gets a bubble shield. Keeps
/// its own look.
class ClericBubbleBolt : public Projectile {
public:
    int GetPoolStartElementsCount() const override { return 1; }
    void HitTarget() override;

    VANTU_DECLARE_FIELDS()

protected:
    void ApplySkin() override {}

private:
    float _bubbleDuration = 5.0f;
};

}  // namespace Vantu::Entities
