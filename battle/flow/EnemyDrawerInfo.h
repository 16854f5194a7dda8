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
/// waves it draws and the drawer (with its draw points) that places them.
/// Set in the scene; the battle sequence hands a copy to the side's brain,
/// and every copy drives the same drawer.
class EnemyDrawerInfo {
public:
    Vantu::ArmyType ArmyType = Vantu::ArmyType::Enemy;
    /// The waves; empty until set or taken from the waves config on first use.
    AssetRef<SpawnSettings> _spawnSettings;
    /// Where a drawer made for a scene that names none stands.
    Ref<::Transform> DrawCenter;
    /// The scene's drawer, whose children are its draw points; may be unset.
    Ref<Vantu::UnitsDrawer> UnitsDrawer;

    /// The drawer's waves: the scene's or the level's, else the waves
    /// config's for the current level, kept from the first use on. Null
    /// when none of them names a loadable wave list.
    SpawnSettings* GetSpawnSettings();
    void SetSpawnSettings(const AssetRef<SpawnSettings>& spawnSettings) { _spawnSettings = spawnSettings; }

    /// The side's drawer: the scene's, else one made on first use at the
    /// draw centre (the world origin when the scene names none). A drawer
    /// nobody has set up yet draws with the classic strategy.
    Vantu::UnitsDrawer& Drawer();

    VANTU_RECORD(ArmyType, _spawnSettings, DrawCenter, UnitsDrawer)

private:
    Vantu::UnitsDrawer& MakeDrawer();

    // Shared, so that a copied record still finds the drawer made for it.
    std::shared_ptr<Ref<Vantu::UnitsDrawer>> _madeDrawer = std::make_shared<Ref<Vantu::UnitsDrawer>>();
};

}  // namespace Vantu
