#pragma once
#include "entities/framework/MortalEntityPart.h"
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <vector>

namespace Vantu::Entities {

class AttackCommand;
class MortalEntity;

/// A component beside a mortal entity that changes what its attacks do. The
/// host gathers the modificators of its object when it is created and calls
/// them at the four stages of an attack: its start, the main target's hit,
/// every entity's hit, and a hit on a point. The kinds (splash, stun, burn,
/// critical, projectiles) override the stages they use; skills switch single
/// modificators on and off through SetAvailable.
///
/// The host's creation reaches Init twice (once when it gathers its
/// modificators, once with its other parts), so Init must be idempotent.
class AttackModificator : public MortalEntityPart {
public:
    virtual void StartAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* /*enemy*/) {}
    virtual void ApplyMainTargetAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* /*enemy*/,
                                          Vector3 /*center*/) {}
    virtual void ApplyAttackHit(AttackCommand& /*attackCommand*/, MortalEntity* /*enemy*/, Vector3 /*center*/) {}
    virtual void ApplyDestinationAttackHit(AttackCommand& /*attackCommand*/, Vector3 /*center*/) {}
    virtual bool CanUseModificator() const { return _isAvailable; }
    void SetAvailable(bool isAvailable) { _isAvailable = isAvailable; }

    VANTU_DECLARE_FIELDS()

protected:
    /// The entity's type or its sub-type is one of `types`.
    static bool IsTypeListed(const MortalEntity* entity, const std::vector<MortalEntityType>& types);

private:
    bool _isAvailable = true;
};

/// Which modificators a stage of the host's pipeline reaches.
enum class ModificatorFilter {
    Usable,  // those whose CanUseModificator lets them
    All,     // every one (kinds whose own rule skips the availability check)
};

/// Runs `stage` on each modificator of `mods`, in order, as `filter` says.
template <class Stage>
void RunModificatorStage(const std::vector<AttackModificator*>& mods, ModificatorFilter filter, Stage&& stage) {
    for (AttackModificator* modificator : mods) {
        if (filter == ModificatorFilter::Usable && !modificator->CanUseModificator()) continue;
        stage(*modificator);
    }
}

}  // namespace Vantu::Entities
