/*
 * Runs the battle's camera rig: it shakes the game camera, switches to the game-over camera and
 * blends towards the end tower. Awake makes the rig the current one and fetches the noise module
 * that ShakeRoutine drives; Start gives the game camera something to follow. Shakes and the
 * game-over switch run as routines over frames, so they look their objects up again after waiting.
 * Cameras the scene leaves unset are skipped.
 */
#include "battle/cameras/GameCameras.h"

#include "core/app/FrontLine.h"

#include <engine/cameras/CameraBrain.h>
#include <engine/cameras/CameraNoise.h>
#include <engine/cameras/CameraTargetGroup.h>
#include <engine/cameras/MixingCamera.h>
#include <engine/cameras/VirtualCamera.h>
#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

namespace Vantu {

namespace {

StaticSlot<IGameCameras*> g_current("GameCameras", nullptr);

/// Penner's ease-out-quartic from `start` to `end` at `p`; p is held at 1 so
/// that the last step of a shake lands on the end value instead of bouncing
/// past it.
float EaseOutQuartic(float start, float end, float p) {
    // From 2 to 0, p = 0 gives 2, p = 0.5 gives 0.125 and p = 1 gives 0: most of the shake is gone
    // by half time.
    const float q = std::min(p, 1.0f) - 1.0f;
    return start - (end - start) * (q * q * q * q - 1.0f);
}

}  // namespace

IGameCameras* GameCameras::Instance() { return *g_current; }

void GameCameras::SetCurrent(IGameCameras* cameras) { g_current = cameras; }

VirtualCamera* GameCameras::gameCamera() const { return _gameCamera.Get(); }
VirtualCamera* GameCameras::gameOverCamera() const { return _gameOverCamera.Get(); }
VirtualCamera* GameCameras::endTowerCamera() const { return _endTowerCamera.Get(); }
VirtualCamera* GameCameras::battleOverCamera() const { return _battleOverCamera.Get(); }
MixingCamera* GameCameras::cameraMixer() const { return _cameraMixer.Get(); }
CameraTargetGroup* GameCameras::battleOverTargetsGroup() const { return _battleOverTargetsGroup.Get(); }

void GameCameras::Awake() {
    SetCurrent(this);
    // Without a game camera or a noise module on it this stays empty, and ShakeRoutine ends at
    // once.
    if (VirtualCamera* game = _gameCamera.Get()) _gameCameraShakeModule = game->GetComponent<CameraNoise>();
}

void GameCameras::Start() {
    // The front line lives in the battle scene, outside the rig's own tree.
    VirtualCamera* game = _gameCamera.Get();
    IFrontLine* front = FrontLine::Instance();
    // A follow target set in the scene is kept; the front line's is only the fallback.
    if (game != nullptr && game->follow() == nullptr && front != nullptr) game->SetFollow(front->GameCameraTarget());
}

void GameCameras::OnDestroy() {
    // The rig goes with its battle scene; a newer rig may already be current.
    if (*g_current == this) g_current = nullptr;
}

GameCameras::ShakeInfo GameCameras::ShakeFor(ShakePower power) const {
    // The first entry for the power wins, and a power that is not listed gets the default shake.
    auto it = std::find_if(_shakeInfo.begin(), _shakeInfo.end(), [power](const ShakeInfo& e) { return e.Power == power; });
    return it != _shakeInfo.end() ? *it : ShakeInfo(SHAKE_AMPL_DEFAULT, SHAKE_FREQ_DEFAULT, SHAKE_TIME_DEFAULT);
}

void GameCameras::ImpactShake(ShakePower power, bool additive) {
    const ShakeInfo info = ShakeFor(power);
    // The running shake is stopped first, so two routines never write the gains at once. Its gains
    // stay as they were, which is what an additive shake builds on. On an inactive rig the old
    // shake still ends, but no new one starts.
    StopRoutine(_shakeCoroutine);
    if (!isActiveAndEnabled()) return;
    _shakeCoroutine = StartRoutine(ShakeRoutine(info, additive));
}

Routine GameCameras::ShakeRoutine(ShakeInfo info, bool additive) {
    const Ref<CameraNoise> module = _gameCameraShakeModule;
    CameraNoise* noise = module.Get();
    if (noise == nullptr) co_return;
    if (!additive) {
        noise->SetAmplitudeGain(0.0f);
        noise->SetFrequencyGain(0.0f);
    }
    // If the stopped shake left a gain of 0.5 and this one adds 2, an additive shake fades from
    // 2.5, a plain one from 2. Both fade to zero, not back to the earlier gain.
    const float amplitude = noise->amplitudeGain() + info.Amplitude;
    const float frequency = noise->frequencyGain() + info.Frequency;
    float p = 0.0f;
    do {
        // A shake of no length is over in its first frame.
        p = info.Time > 0.0f ? p + Time::deltaTime() / info.Time : 1.0f;
        noise->SetAmplitudeGain(EaseOutQuartic(amplitude, 0.0f, p));
        noise->SetFrequencyGain(EaseOutQuartic(frequency, 0.0f, p));
        co_await NextFrame{};
        // The camera may be destroyed during the wait, so the module is read again before the next
        // write.
        noise = module.Get();
        if (noise == nullptr) co_return;
    } while (p < 1.0f);
}

void GameCameras::EnableGameOverCamera(Transform* target) {
    if (!isActiveAndEnabled()) return;
    StartRoutine(GameOverRoutine(target));
}

// The target is held as a Ref because it may be gone when the delay ends; the camera then gets
// whatever the Ref yields at that time.
Routine GameCameras::GameOverRoutine(Ref<Transform> target) {
    co_await WaitForSeconds{GameOverCameraDelay};
    // The other cameras are lowered before the game-over camera is raised, each on its own, so a
    // missing one does not stop the switch.
    if (VirtualCamera* game = _gameCamera.Get()) game->SetPriority(HIDDEN_PRIORITY);
    if (MixingCamera* mixer = _cameraMixer.Get()) mixer->SetPriority(HIDDEN_PRIORITY);
    if (VirtualCamera* battleOver = _battleOverCamera.Get()) battleOver->SetPriority(HIDDEN_PRIORITY);
    if (VirtualCamera* gameOver = _gameOverCamera.Get()) {
        gameOver->SetPriority(SHOWN_PRIORITY);
        gameOver->SetFollow(target.Get());
        gameOver->SetLookAt(target.Get());
    }
}

void GameCameras::SetEndTowerCameraTarget(Transform* target) {
    if (VirtualCamera* camera = _endTowerCamera.Get()) {
        camera->SetFollow(target);
        camera->SetLookAt(target);
    }
}

void GameCameras::SetEndTowerCameraBlendValue01(float value) {
    if (MixingCamera* mixer = _cameraMixer.Get()) {
        // The two weights add up to 1: a value of 0.25 gives 0.75 to the mixer's first camera and
        // 0.25 to its second. The value is not clamped here, so callers keep it between 0 and 1.
        mixer->SetWeight(0, 1.0f - value);
        mixer->SetWeight(1, value);
    }
}

VANTU_DEFINE_FIELDS(GameCameras, Behaviour, _gameCamera, _battleOverCamera, _gameOverCamera, _endTowerCamera,
                    _battleOverTargetsGroup, _cameraMixer, _brain, _shakeInfo, GameOverCameraDelay,
                    _battleOverDistanceMod, _battleOverRotationMod, _distanceSpeed, _rotateYSpeed, _rotateXSpeed,
                    _offsetYSpeed, _rotateLerpSpeed)

}  // namespace Vantu
