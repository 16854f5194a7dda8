#include "battle/cameras/GameCameras.h"

#include <engine/core/StaticSlot.h>

namespace Vantu {

namespace {
StaticSlot<IGameCameras*> g_current("GameCameras", nullptr);

}

IGameCameras* GameCameras::Current() { return *g_current; }

void GameCameras::SetCurrent(IGameCameras* cameras) {
    g_current = cameras;
}

void GameCameras::ImpactShake(ShakePower power, bool additive) {
    (void)additive;
    _lastShakePower = power;
    ++_shakeCount;
}

void GameCameras::EnableGameOverCamera(Transform* target) {
    (void)target;
    _lastShot = Shot::GameOver;
}

void GameCameras::EnableBattleOverCamera() { _lastShot = Shot::BattleOver; }

void GameCameras::Awake() { SetCurrent(this); }

void GameCameras::OnDestroy() {
    // The rig goes with its battle scene; a newer rig may already be current.
    if (*g_current == this) g_current = nullptr;
}

}  // namespace Vantu
