#pragma once
#include "core/config/remote/ArmyEnergySplit.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>

#include <vector>

namespace Vantu::Managers {

/// A factor on every energy gain of one side.
struct EnergyModifier {
    float Value = 1.0f;

    float Apply(float count) const { return count * Value; }
    bool operator==(const EnergyModifier&) const = default;
};

/// The energy each side pays its drawn units with. One account per side
/// (the game config's energy data of that side, whose run-time fields hold
/// the balance): set to the start energy at every game start, regenerated
/// each frame of a battle scene, credited by kills (split between the
/// killer's side and its opponent by a timed schedule), and spent by the
/// drawing, the bots and the spawners. Energy past the maximum is kept as
/// overflow only when a gain allows it, and is spent first.
///
/// Static; Init (from the managers' bootstrap) subscribes it to the game
/// start, the game's frame and the kills.
class DrawEnergyManager {
public:
    /// The split schedule of one side and where the battle is in it.
    struct ArmyEnergyInfo {
        /// Never empty.
        std::vector<Configs::ArmyEnergySplit> EnergySplits;
        int CurrentSplitIndex = 0;
        float CurrentDelayTime = 0.0f;
    };

    /// The split of a schedule's default step (what a schedule gets when the
    /// remote value sends no step for it).
    static constexpr float DEFAULT_ENERGY_SPLIT = Configs::ArmyEnergySplit{}.EnergySplit;

    static void Init();

    /// Re-reads the accounts' limits and draws the enemy's energy factor from
    /// the game config's random energy list (by chance). The player's and the
    /// neutral side's factors are left as they are.
    static void Setup();

    /// The side's multiplier; the enemy's also scaled by the player's story
    /// level: 0.3 below level 3, 0.7 below level 5, 1 from level 5.
    static float GetEnergyFactor(ArmyType armyType);
    /// The configured maximum times the factor. Without a game config a
    /// side has no maximum.
    static float GetMaxEnergy(ArmyType armyType);
    /// The configured start energy times the factor.
    static float GetStartEnergy(ArmyType armyType);
    /// The side's current energy plus its overflow energy.
    static float GetCurrentEnergy(ArmyType armyType);
    /// Energy a second of scaled game time (not scaled by the factor).
    static float GetEnergyRegenSpeed(ArmyType armyType);
    /// The side's reward multiplier (a kill pays the victim's energy cost
    /// times this to the killer's side); 0 without a game config.
    static float GetEnergyRewardMultiplier(ArmyType armyType);
    /// The share of a kill reward the side keeps at this step of its
    /// schedule; the default split before the first game start.
    static float GetCurrentEnergySplit(ArmyType armyType);

    /// Adds `count`, scaled by the side's modifiers, keeping the current
    /// energy within 0 and the maximum. With `allowOverflow` the total past
    /// the maximum becomes the overflow (replacing the earlier overflow),
    /// else it is lost. Raises OnEnergyAdded with the modified count.
    static void AddEnergy(ArmyType armyType, float count, bool allowOverflow);
    /// Spends `count`, from the overflow first; the balance never goes below
    /// 0 (a spend past it takes what there is). On a defence level every
    /// side but the player's spends nothing. Raises OnEnergyRemoved with
    /// `count`, or 0 when it was free.
    static void RemoveEnergy(ArmyType armyType, float count);

    /// Replaces the side's multiplier (1 until set).
    static void SetMultiplier(ArmyType armyType, float multiplier);
    /// Appends a modifier to the side's list; gains apply them in order.
    static void AddModifier(ArmyType armyType, EnergyModifier modifier);
    /// Removes the side's first modifier of an equal value, if any.
    static void RemoveModifier(ArmyType armyType, EnergyModifier modifier);

    /// Stores a side's current and overflow energy as given (a test hook).
    static void SetCurrentEnergy(ArmyType armyType, float currentEnergy, float overflowEnergy);

    /// The side and the amount of every AddEnergy.
    static StaticSlot<Delegate<ArmyType, float>> OnEnergyAdded;
    /// The side and the amount of every RemoveEnergy.
    static StaticSlot<Delegate<ArmyType, float>> OnEnergyRemoved;
};

}  // namespace Vantu::Managers
