#pragma once
#include "battle/bots/SpawnSettings.h"
#include "battle/bots/UnitsDrawer.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>

#include <memory>

namespace Vantu {

/// One opponent drawer of a battle scene: the side its bot brain plays, the
/// waves it draws and the point its units gather around. Set in the scene;
/// the battle sequence hands it to the side's brain.
class EnemyDrawerInfo {
public:
    Vantu::ArmyType ArmyType = Vantu::ArmyType::Enemy;
    /// The waves; empty until set or taken from the waves config on first use.
    AssetRef<SpawnSettings> _spawnSettings;
    Ref<::Transform> DrawCenter;

    /// The drawer's waves: the scene's or the level's, else the waves
    /// config's for the current level, kept from the first use on. Null
    /// when none of them names a loadable wave list.
    SpawnSettings* GetSpawnSettings();
    void SetSpawnSettings(const AssetRef<SpawnSettings>& spawnSettings) { _spawnSettings = spawnSettings; }

    /// The side's drawer, made on first use around the draw centre (the
    /// world origin when the scene names none).
    UnitsDrawer& Drawer();

    VANTU_RECORD(ArmyType, _spawnSettings, DrawCenter)

private:
    // Shared, so that a copied record still drives the same drawer.
    std::shared_ptr<UnitsDrawer> _unitsDrawer;
};

}  // namespace Vantu
