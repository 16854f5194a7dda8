// The game camera's target following the front, and the front's furthest row.
#include "battle/frontline/FrontLine.h"

#include "battle/config/FrontLineConfig.h"
#include "battle/frontline/FrontUnit.h"

#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/render/Camera.h>

#include <algorithm>
#include <limits>

namespace Vantu::Frontline {

// Negative settings count as 0, so a dead zone can only narrow the camera's range, never extend it
// past the battlefield: an override of -3 gives 0.
float FrontLine::BottomDeadZone() const {
    return std::max(0.0f, _overrideDeadZone ? _cameraDeadZoneBottom : Config().CameraDeadZoneBottom);
}

float FrontLine::TopDeadZone() const {
    return std::max(0.0f, _overrideDeadZone ? _cameraDeadZoneTop : Config().CameraDeadZoneTop);
}

void FrontLine::UpdateCameraTarget(float deltaTime) {
    Transform* target = _cameraTargetPosition.Get();
    const float lowest = _rect.yMin() + BottomDeadZone();
    // The first call only records the starting state and leaves the target where the scene put it.
    // The target's own z is kept as GetFrontMaxZ's fallback.
    if (!_cameraInited) {
        _currentCameraZPosition = lowest;
        _defaultCameraZPosition = target != nullptr ? target->position().z : 0.0f;
        _mainCamera = Camera::main();
        _cameraInited = true;
        return;
    }
    float playerMax = -std::numeric_limits<float>::max();
    float opponentMin = std::numeric_limits<float>::max();
    bool anyPlayer = false;
    for (const Ref<FrontUnit>& ref : _frontUnits) {
        const FrontUnit* unit = ref.Get();
        if (unit == nullptr) continue;
        const float z = unit->UnitPosition().z;
        if (unit->ArmyType() == ArmyType::Player) {
            playerMax = std::max(playerMax, z);
            anyPlayer = true;
        } else {
            // Everything not of the player's army counts as opposing here. With no such unit the
            // limit stays at the largest float and holds nothing back.
            opponentMin = std::min(opponentMin, z);
        }
    }
    _playerMaxZ = anyPlayer ? playerMax : lowest;
    // Advances with the player's furthest unit, never back on its own, but
    // pulled back to the nearest opposing unit.
    float cameraZ = std::min(opponentMin, std::max(_currentCameraZPosition, _playerMaxZ));
    // With limits 5 and 90, a camera at 30, the player's furthest unit at 42 and the nearest
    // opponent at 38, the result is 38; an opponent at 2 would give 5.
    cameraZ = cameraZ < lowest ? lowest : std::min(cameraZ, _rect.yMax() - TopDeadZone());
    _currentCameraZPosition = cameraZ;
    if (target == nullptr) return;
    // The speed floor keeps the target moving even at a configured 0, and the clamp stops a long
    // frame from overshooting: speed 4 over 0.5 s gives 2, cut to 1.
    const float fraction = Mathf::Clamp01(deltaTime * std::max(Config().CameraFollowSmoothSpeed, 0.1f));
    target->SetPosition(Vector3::Lerp(target->position(), Vector3(0.0f, 0.0f, cameraZ), fraction));
}

float FrontLine::GetFrontMaxZ() {
    // Row 0 is never examined: the player's own edge is no front.
    for (int y = _height - 1; y >= 1; --y) {
        for (int x = 0; x < _width; ++x) {
            if (GridPoint(x, y).Type == ArmyType::Player) return GridPoint(x, y).Position.z;
        }
    }
    return _defaultCameraZPosition;
}

}  // namespace Vantu::Frontline
