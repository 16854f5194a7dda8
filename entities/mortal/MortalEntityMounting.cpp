// Seats on this entity (its mount points) and riding on another entity's seat.
#include "entities/mortal/MortalEntity.h"

#include "entities/mortal/MountPoint.h"

#include <engine/core/Transform.h>

namespace Vantu::Entities {

void MortalEntity::AwakeMounting() {
    _mountPoints.clear();
    for (MountPoint* point : GetComponentsInChildren<MountPoint>(true)) _mountPoints.emplace_back(point);
}

// Clears the flag alone; unlike OnDismounted, it leaves the parent and the local pose as they are.
void MortalEntity::ResetMounting() { _isMounted = false; }

void MortalEntity::OnDiedMounting() {
    for (const Ref<MountPoint>& entry : _mountPoints) {
        if (MountPoint* point = entry.Get()) point->OnMountDied();
    }
}

// The first seat in list order that accepts the type wins: if seat one refuses and two and three
// accept, two is given.
bool MortalEntity::CanBeMountedBy(MortalEntityType riderType, MountPoint*& mountPoint) const {
    for (const Ref<MountPoint>& entry : _mountPoints) {
        MountPoint* point = entry.Get();
        if (point != nullptr && point->CanBeMountedBy(riderType)) {
            mountPoint = point;
            return true;
        }
    }
    mountPoint = nullptr;
    return false;
}

bool MortalEntity::TryMountBy(MortalEntity* rider) {
    if (rider == nullptr) return false;
    MountPoint* point = nullptr;
    if (!CanBeMountedBy(rider->GetMortalEntityType(), point)) return false;
    ForceMount(rider, point);
    return true;
}

// Doesn't ask the seat whether it accepts the rider; TryMountBy does that before calling.
void MortalEntity::ForceMount(MortalEntity* rider, MountPoint* point) {
    if (rider == nullptr || point == nullptr) return;
    point->MountBy(rider);
    rider->OnMounted(point);
}

void MortalEntity::OnMounted(MountPoint* point) {
    _isMounted = true;
    if (point == nullptr) return;
    // The seat's pose, not the rider's own world position.
    transform()->SetParent(point->transform(), false);
    // SetParent with false keeps the local values, so without this a rider at (3, 0, 2) would sit
    // that far off the seat.
    transform()->SetLocalPosition(Vector3::zero());
}

void MortalEntity::OnDismounted() {
    _isMounted = false;
    // The world pose is kept, so the rider stays where it was; its scale then goes back to one.
    transform()->SetParent(nullptr, true);
    transform()->SetLocalScale(Vector3::one());
}

}  // namespace Vantu::Entities
