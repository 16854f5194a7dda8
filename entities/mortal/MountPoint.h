#pragma once
#include "core/entity/Entity.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

class GameObject;

namespace Vantu::Entities {

class MortalEntity;

/// A seat on a host entity (a tower, a mammoth) where a rider of one of the
/// accepted kinds sits. The host seats riders through its mounting steps
/// and tells every seat when it dies. While the player holds a card whose
/// unit fits the free seat of a player-side host, the seat's marker (its
/// first child) lies flat over it, turned towards the camera; its second
/// child is a preview, hidden from the start.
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
    // rider), before the seat's own OnEnable would run and empty it again.
    void OnDisable() override { Reset(); }
    /// Shows or hides the marker for the card the player holds.
    void Update() override;

private:
    bool ShouldShowMarker() const;
    void PlaceMarker(GameObject& marker) const;

    Ref<MortalEntity> _host;
    Ref<MortalEntity> _rider;
    Ref<GameObject> _pointSprite;
    Ref<GameObject> _preview;
};

}  // namespace Vantu::Entities
