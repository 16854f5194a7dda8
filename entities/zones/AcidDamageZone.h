#pragma once
#include "entities/mortal/DamageZone.h"

namespace Vantu::Entities {

/// A damage zone of acid: every blow it lands, or tries to land, also
/// leaves the acid effect on its target, spared side or not.
class AcidDamageZone : public DamageZone {
public:
    /// A little above the target's origin, following it.
    static constexpr float ACID_PARTICLE_HEIGHT = 1.0f;

    void HitEntity(MortalEntity* entity) override;
};

}  // namespace Vantu::Entities
