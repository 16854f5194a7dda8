#pragma once
#include "battle/cameras/IGameCameras.h"

#include <engine/core/Behaviour.h>

namespace Vantu {

/// The battle scene's camera rig: it is the current cameras while it
/// exists, and it records shake requests (no settings per power, no motion).
// STAND-IN: battle cameras
class GameCameras : public Behaviour, public IGameCameras {
public:
    using ShakePower = CameraShakePower;

    /// The battle's cameras; null outside a battle.
    static IGameCameras* Current();
    /// Installs the current cameras (the rig itself, or a test's fake); null clears it.
    static void SetCurrent(IGameCameras* cameras);

    void ImpactShake(ShakePower power, bool additive) override;
    void EnableGameOverCamera(Transform* target) override;
    void EnableBattleOverCamera() override;

    /// The last shake asked for.
    ShakePower lastShakePower() const { return _lastShakePower; }
    int shakeCount() const { return _shakeCount; }
    /// Which camera was switched to last: none, the game-over or the battle-over one.
    enum class Shot { None, GameOver, BattleOver };
    Shot lastShot() const { return _lastShot; }

    const char* TypeName() const override { return "GameCameras"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    ShakePower _lastShakePower = ShakePower::Low;
    int _shakeCount = 0;
    Shot _lastShot = Shot::None;
};

}  // namespace Vantu
