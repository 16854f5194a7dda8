#pragma once
#include "core/storage/InventoryStorage.h"
#include "core/types/EntityTypes.h"
#include "entities/units/MortalEntitySettings.h"
#include "entities/units/MortalEntityStats.h"

#include <engine/core/StaticSlot.h>

#include <string>
#include <utility>
#include <vector>

namespace Vantu::Managers {

/// The stats registry: one settings asset per unit and spell kind, kept
/// current with the remote stats versions, handing out a kind's stats for a
/// side with the level filled in. It also caches each kind's preferred and
/// unreachable target kinds, and keeps the per-card overpowered counters of
/// the inventory save. Static; the managers' bootstrap runs Init.
class StatsManager {
public:
    static constexpr const char* PATH_TO_SETTINGS = "Data/Entities/";
    static constexpr const char* PATH_TO_SPELLS = "Data/Entities/Spells/";

    /// Loads the settings assets, caches the target sets, and subscribes to
    /// the game-over event and the remote configs' reload.
    static void Init();

    /// The kinds with a settings asset and their resource paths, in load order.
    static const std::vector<std::pair<MortalEntityType, std::string>>& SettingsPaths();

    /// Whether a settings asset is registered for the kind.
    static bool HasData(MortalEntityType type);
    /// The kind's registered asset, its multiply factor reset to 1 and, for a
    /// spell, its levels set to the player's league index + 2 (in the asset
    /// itself). Throws "Unknown MortalEntityType <name>" for a kind without one.
    static MortalEntitySettings* GetSettings(MortalEntityType type);
    /// A copy of the kind's stats at the side's level: the bot's card level
    /// for Enemy, the player's (the start level while locked) for Player, the
    /// asset's own for Neutral, and always the asset's for spells and the dummy.
    static MortalEntityStats GetStats(MortalEntityType type, ArmyType side);

    /// Whether `target` is among the kinds `sender` prefers; false for a
    /// sender without settings.
    static bool IsTargetPriority(MortalEntityType sender, MortalEntityType target);
    /// Whether `sender` never targets `target`; false for a sender without settings.
    static bool IsTargetUnreachable(MortalEntityType sender, MortalEntityType target);

    /// After a card upgrade: raises the card's counter to the configured start,
    /// then by one per upgrade up to the last stats multiplier.
    static void OperpowerUnit(InventoryStorage::MortalEntitySave& save);
    static int GetUnitOverpoweredLevels(MortalEntityType type);

private:
    static void OnRemoteConfigsReloaded();
    static void OnGameOver();

    /// Whether Init has subscribed to the remote reload; a reset takes the
    /// subscription out.
    static StaticSlot<bool> _subscribed;
};

}  // namespace Vantu::Managers
