#include "entities/mortal/MountPoint.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>

#include <algorithm>

namespace Vantu::Entities {

void MountPoint::Awake() { _host = GetComponentInParent<MortalEntity>(); }

bool MountPoint::CanBeMountedBy(MortalEntityType riderType) const {
    const MortalEntity* host = _host.Get();
    if (host == nullptr || !host->IsAlive() || !IsEmpty()) return false;
    return std::find(RidersTypes.begin(), RidersTypes.end(), riderType) != RidersTypes.end();
}

void MountPoint::MountBy(MortalEntity* rider) { _rider = rider; }

void MountPoint::OnMountDied() {
    MortalEntity* rider = _rider.Get();
    Reset();
    // A rider that left the seat (it died and went back to its pool, and may
    // have been taken again since) is no longer this seat's.
    if (rider == nullptr || rider->transform()->parent() != transform()) return;
    if (ShouldDieWithMount) {
        if (rider->IsAlive()) rider->Die();
        // Off the seat, so that its fall and return to its pool go on after
        // the host has gone back to its own pool.
        rider->transform()->SetParent(nullptr, true);
    } else {
        rider->OnDismounted();
    }
}

}  // namespace Vantu::Entities
