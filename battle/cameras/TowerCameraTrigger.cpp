/*
 * Turns the distance of the player's nearest tracked unit into the mix between the game camera and
 * the end-tower camera. OnTriggerEnter only adds units to the list; LateUpdate finds by distance
 * or death which ones have left. It then eases the mix towards its target and passes it to the
 * current cameras.
 */
#include "battle/cameras/TowerCameraTrigger.h"

#include "battle/cameras/GameCameras.h"
#include "core/app/FrontLine.h"
#include "core/managers/LevelsManager.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/physics/SphereCollider.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <limits>

namespace Vantu {

void TowerCameraTrigger::Awake() {
    if (_collider.Get() == nullptr) _collider = GetComponent<SphereCollider>();
}

void TowerCameraTrigger::Start() {
    if (Managers::LevelsManager::IsJourneyLevel()) {
        SetEnabled(false);
        return;
    }
    if (IGameCameras* cameras = GameCameras::Instance()) cameras->SetEndTowerCameraTarget(transform());
}

void TowerCameraTrigger::OnTriggerEnter(Collider* other) {
    // Entries are ignored once Start has switched the component off on a journey level.
    if (!enabled() || other == nullptr) return;
    auto* entity = other->GetComponentInParent<Entities::MortalEntity>();
    if (entity == nullptr) return;
    ArmyType army = ArmyType::Neutral;
    if (!entity->TryGetArmyType(army) || army != ArmyType::Player) return;
    // A unit may enter again or with several colliders, so it is matched by identity and listed
    // once.
    const bool listed = std::any_of(_playerCharacters.begin(), _playerCharacters.end(),
                                    [entity](const Ref<Entities::MortalEntity>& ref) { return ref.Raw() == entity; });
    if (!listed) _playerCharacters.emplace_back(entity);
}

void TowerCameraTrigger::LateUpdate() {
    const SphereCollider* collider = _collider.Get();
    const float radius = collider != nullptr ? collider->radius() : 0.0f;
    const Vector3 centre = transform()->position();
    _minDistance = std::numeric_limits<float>::max();
    bool measured = false;
    // One departure a frame: the first unit found dead or out of reach leaves
    // the list and ends the pass.
    for (auto it = _playerCharacters.begin(); it != _playerCharacters.end(); ++it) {
        Entities::MortalEntity* entity = it->Get();
        if (entity != nullptr && entity->IsAlive()) {
            _tempDistance = Vector3::Distance(entity->transform()->position(), centre);
            if (_tempDistance <= radius + _triggerOutOffset) {
                _minDistance = std::min(_minDistance, _tempDistance);
                measured = true;
                continue;
            }
        }
        // Erasing invalidates the iterator, so the loop has to stop here. Units later in the list
        // go unmeasured this frame.
        _playerCharacters.erase(it);
        break;
    }
    // The first unit was just removed while others remain, so _minDistance is still the float
    // maximum. The last mix is kept for this frame.
    if (!measured && !_playerCharacters.empty()) return;

    IFrontLine* front = FrontLine::Instance();
    const bool closingIn = front != nullptr && front->PlayerMaxZPosition() < front->CurrentCameraZPosition() + 1.0f;
    // With radius 10 and the nearest unit at 4, the target is 0.6. A unit inside the outer margin,
    // say at 10.5, gives -0.05, which the clamp below keeps from taking the mix under 0.
    _targetValue = closingIn && !_playerCharacters.empty() && radius > 0.0f ? 1.0f - _minDistance / radius : 0.0f;
    // At speed 5 a frame of 0.02 s covers a tenth of the gap: 0.2 moves to 0.24 for a target of
    // 0.6. Clamping the step stops a long frame from overshooting.
    _mixValue = Mathf::Clamp01(_mixValue + (_targetValue - _mixValue) * Mathf::Clamp01(Time::deltaTime() * _mixerSpeed));
    if (IGameCameras* cameras = GameCameras::Instance()) cameras->SetEndTowerCameraBlendValue01(_mixValue);
}

VANTU_DEFINE_FIELDS(TowerCameraTrigger, Behaviour, _triggerOutOffset, _mixerSpeed, _collider)

}  // namespace Vantu
