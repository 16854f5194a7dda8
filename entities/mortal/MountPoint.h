#pragma once
#include "core/entity/Entity.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::Entities {

class MortalEntity;

/// A seat on a host entity (a tower, a mammoth) where a rider of one of the
/// accepted kinds sits. The host seats riders through its mounting steps
/// and tells every seat when it dies.
// STAND-IN: mount points (the seat marker shown while a fitting card is held is not built)
class MountPoint : public Entity {
public:
    /// The kinds that may sit here.
    std::vector<MortalEntityType> RidersTypes;
    /// The rider dies with the host instead of being dropped.
    bool ShouldDieWithMount = false;

    /// The host exists and is alive, the seat is empty, and it takes the kind.
    bool CanBeMountedBy(MortalEntityType riderType) const;
    void MountBy(MortalEntity* rider);
    MortalEntity* GetRider() const { return _rider.Get(); }
    bool IsEmpty() const { return _rider.Get() == nullptr; }
    void Reset() { _rider = nullptr; }
    MortalEntity* GetHost() const { return _host.Get(); }
    /// The host died: its rider, while still seated here, dies with it (and
    /// leaves the seat where it fell) or is dropped; the seat is empty.
    void OnMountDied();

    VANTU_FIELDS(Entity, RidersTypes, ShouldDieWithMount)

protected:
    void Awake() override;
    // Emptied when the host goes back to its pool rather than when it comes
    // out: a host seats its riders while it is being enabled (a skill's
    // rider), before the seat's own OnEnable would run.
    void OnDisable() override { Reset(); }

private:
    Ref<MortalEntity> _host;
    Ref<MortalEntity> _rider;
};

}  // namespace Vantu::Entities
