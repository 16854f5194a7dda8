#include "entities/mortal/MountPoint.h"

#include "core/app/BattleHand.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/render/Camera.h>

#include <algorithm>

namespace Vantu::Entities {

namespace {

GameObject* ChildObject(const Transform& parent, int index) {
    if (index >= parent.childCount()) return nullptr;
    Transform* child = parent.GetChild(index);
    return child != nullptr ? child->gameObject() : nullptr;
}

}  // namespace

void MountPoint::Awake() {
    _host = GetComponentInParent<MortalEntity>();
    _pointSprite = ChildObject(*transform(), 0);
    _preview = ChildObject(*transform(), 1);
    if (GameObject* preview = _preview.Get()) preview->SetActive(false);
}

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

void MountPoint::Update() {
    GameObject* marker = _pointSprite.Get();
    if (marker == nullptr) return;
    const bool shown = ShouldShowMarker();
    if (marker->activeSelf() != shown) marker->SetActive(shown);
    if (shown) PlaceMarker(*marker);
}

bool MountPoint::ShouldShowMarker() const {
    MortalEntityType cardType = MortalEntityType::None;
    if (!BattleHand::TryGetSelectedUnitType(cardType) || !CanBeMountedBy(cardType)) return false;
    ArmyType side = ArmyType::Neutral;
    return _host.Get()->TryGetArmyType(side) && side == ArmyType::Player;
}

void MountPoint::PlaceMarker(GameObject& marker) const {
    Transform* markerTransform = marker.transform();
    // Flat on the seat: the host's forward tipped down about the marker's own right.
    markerTransform->SetForward(_host.Get()->transform()->forward());
    markerTransform->Rotate(Vector3::right(), 90.0f, Space::Self);
    // One unit towards the camera, so that the seat's own model does not hide it.
    Vector3 position = transform()->position();
    if (const Camera* camera = Camera::main()) position -= camera->transform()->forward();
    markerTransform->SetPosition(position);
}

}  // namespace Vantu::Entities
