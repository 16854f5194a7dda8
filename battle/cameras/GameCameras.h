#pragma once
#include "battle/cameras/CameraShakeInfo.h"
#include "battle/cameras/IGameCameras.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>

#include <vector>

class CameraBrain;
class CameraNoise;
class CameraTargetGroup;
class MixingCamera;
class VirtualCamera;

namespace Vantu {

/// The battle scene's camera rig: the game camera (mixed with the end-tower
/// camera), the game-over camera, the battle-over camera made from the game
/// camera on first use, and the impact shake on the game camera's noise.
/// While it exists it is the current cameras.
///
/// Serialized fields: "_gameCamera", "_gameOverCamera", "_endTowerCamera"
/// (VirtualCamera), "_battleOverCamera" (optional), "_battleOverTargetsGroup",
/// "_cameraMixer", "_brain", "_shakeInfo" (list of {"Power", "Amplitude",
/// "Frequency", "Time"}), "GameOverCameraDelay" (0.4), "_battleOverDistanceMod"
/// (-10), "_battleOverRotationMod" ([-7, -10, 0]), and the debug move settings
/// "_distanceSpeed", "_rotateYSpeed", "_rotateXSpeed", "_offsetYSpeed" (10) and
/// "_rotateLerpSpeed" (0.1), which nothing reads.
class GameCameras : public Behaviour, public IGameCameras {
public:
    using ShakePower = CameraShakePower;
    using ShakeInfo = CameraShakeInfo;

    static constexpr float SHAKE_AMPL_DEFAULT = 0.5f;
    static constexpr float SHAKE_FREQ_DEFAULT = 0.5f;
    static constexpr float SHAKE_TIME_DEFAULT = 0.1f;
    /// What the battle-over camera's priority is set to, and the least at
    /// which its survivors updater keeps running.
    static constexpr int SHOWN_PRIORITY = 10;
    static constexpr int HIDDEN_PRIORITY = -1;
    static constexpr int UPDATER_MIN_PRIORITY = 2;
    static constexpr float BATTLE_OVER_MIN_FIELD_OF_VIEW = 18.0f;

    /// The battle's cameras; null outside a battle.
    static IGameCameras* Instance();
    /// The same as Instance().
    static IGameCameras* Current() { return Instance(); }
    /// Installs the current cameras (the rig itself, or a test's fake); null clears it.
    static void SetCurrent(IGameCameras* cameras);

    void ImpactShake(ShakePower power, bool additive) override;
    void EnableGameOverCamera(Transform* target) override;
    void EnableBattleOverCamera() override;
    void SetEndTowerCameraBlendValue01(float value) override;
    void SetEndTowerCameraTarget(Transform* target) override;

    float GameOverCameraDelay = 0.4f;

    /// The entry an impact of `power` uses: the first configured one of that
    /// power, else the default shake.
    ShakeInfo ShakeFor(ShakePower power) const;

    VirtualCamera* gameCamera() const;
    VirtualCamera* gameOverCamera() const;
    VirtualCamera* endTowerCamera() const;
    /// Null until the first battle-over.
    VirtualCamera* battleOverCamera() const;
    MixingCamera* cameraMixer() const;
    CameraTargetGroup* battleOverTargetsGroup() const;
    const std::vector<ShakeInfo>& shakeInfo() const { return _shakeInfo; }
    void SetShakeInfo(std::vector<ShakeInfo> entries) { _shakeInfo = std::move(entries); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "GameCameras"; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine ShakeRoutine(ShakeInfo info, bool additive);
    Routine GameOverRoutine(Ref<Transform> target);
    Routine BattleOverTargetsUpdater();
    void CreateBattleOverCamera();
    void FillBattleOverTargets();

    Ref<VirtualCamera> _gameCamera;
    Ref<VirtualCamera> _battleOverCamera;
    Ref<VirtualCamera> _gameOverCamera;
    Ref<VirtualCamera> _endTowerCamera;
    Ref<CameraTargetGroup> _battleOverTargetsGroup;
    Ref<MixingCamera> _cameraMixer;
    Ref<CameraBrain> _brain;
    std::vector<ShakeInfo> _shakeInfo;
    float _battleOverDistanceMod = -10.0f;
    Vector3 _battleOverRotationMod{-7.0f, -10.0f, 0.0f};
    float _distanceSpeed = 10.0f;
    float _rotateYSpeed = 10.0f;
    float _rotateXSpeed = 10.0f;
    float _offsetYSpeed = 10.0f;
    float _rotateLerpSpeed = 0.1f;
    Ref<CameraNoise> _gameCameraShakeModule;
    RoutineHandle _shakeCoroutine;
};

}  // namespace Vantu
