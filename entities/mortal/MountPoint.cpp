#include "entities/mortal/MountPoint.h"

#include "entities/mortal/MortalEntity.h"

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
    if (rider == nullptr) return;
    if (ShouldDieWithMount) {
        rider->Die();
    } else {
        rider->OnDismounted();
    }
    Reset();
}

}  // namespace Vantu::Entities
