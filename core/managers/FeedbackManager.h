#pragma once
#include "core/events/EventArgTypes.h"

namespace Vantu {
struct AudioServiceData;
}

namespace Vantu::Managers {

/// Turns game events into sounds and camera shakes: unit attack, death,
/// preview and spawn lines in battle, powerup sounds, castle building, and
/// the money and ticket sounds of the currency counters. It holds no state
/// of its own: the records it plays live in the audio config, the unit
/// settings and the powerups' parameters. Every play goes through
/// `Services::Audio()` and is skipped while there is none.
class FeedbackManager {
public:
    enum class MoneySoundType : int {
        SingleIn = 0,
        SingleOut = 1,
        ManyIn = 2,
        ManyOut = 3,
        Loop = 4,
    };

    enum class AttackSound : int {
        AttackStart = 0,
        AttackEnd = 1,
        DestinatedEnd = 2,
        MainTargetHit = 3,
    };

    enum class PowerupSoundType : int {
        None = 0,
        Selected = 1,
        Activated = 2,
    };

    /// Subscribes to the game events it answers. Called once by the start-up
    /// after the bootstrap scene has loaded; a second call in the same run
    /// subscribes nothing twice. Before it, events make no sound.
    static void Init();
    static bool IsInitialized();

    /// One-shots on "MoneySource"; `Loop` plays looping on "MoneyLoopSource".
    static void PlayMoneySound(MoneySoundType type);
    /// `SingleIn` and `ManyOut` only (one-shots on "MoneySource"); other types are silent.
    static void PlayTicketSound(MoneySoundType type);
    /// Stops the "MoneyLoopSource" channel.
    static void StopMoneySounds();
    /// One-shot on "UISource".
    static void PlayBuySound();
    /// One-shot on "UISource".
    static void PlayCastleStartUpgradingSounds();

private:
    static void OnSpellDestinated(ArmyType army, MortalEntityType spellType);
    static void OnTowerCaptured(Entities::Tower* tower);
    static void OnMortalEntityAttackStarted(Entities::MortalEntity* entity);
    static void OnMortalEntityAttackCompleted(Entities::MortalEntity* entity);
    static void OnMortalEntityDestinationAttackCompleted(Entities::MortalEntity* entity);
    static void OnMortalEntityMainTargetAttackHitCompleted(Entities::MortalEntity* entity);
    static void OnMortalEntityKilled(Entities::MortalEntity* entity, Entities::MortalEntity* killedBy);
    static void OnUnitPreviewShowed(MortalEntityType type, bool canUpgrade);
    static void OnPlayerDrawnWave(WaveDrawCallback* wave);
    static void OnCastlePartBuildingStarted();
    static void OnCastlePartBuildingPaused();
    static void OnCastlePartBuildingStopped();
    static void OnPowerupCardSelected(PowerupCard* card);
    static void OnPowerupActivated(PowerupCard* card);

    static void PlayAttackSound(MortalEntityType type, AttackSound sound);
    static void PlayPowerupSound(PowerupCard* card, PowerupSoundType sound);
    /// A one-shot of `data` on the named channel when the record has clips.
    static void PlayOnceIfAny(const char* source, const AudioServiceData& data);
};

}  // namespace Vantu::Managers
