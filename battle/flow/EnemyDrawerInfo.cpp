#include "battle/flow/EnemyDrawerInfo.h"

#include "battle/config/WavesConfig.h"
#include "core/config/Configs.h"

namespace Vantu {

namespace {

AssetRef<SpawnSettings> CurrentLevelSpawnSettings() {
    const WavesConfig* config = Configs::Get<WavesConfig>();
    return config != nullptr ? config->GetCurrentLevelSpawnSettings() : AssetRef<SpawnSettings>{};
}

}  // namespace

SpawnSettings* EnemyDrawerInfo::GetSpawnSettings() {
    if (_spawnSettings.empty()) _spawnSettings = CurrentLevelSpawnSettings();
    return _spawnSettings.Get();
}

UnitsDrawer& EnemyDrawerInfo::Drawer() {
    if (_unitsDrawer == nullptr) {
        auto positions = std::make_shared<ClassicBotDrawPositions>();
        if (::Transform* center = DrawCenter.Get()) positions->Center = center->position();
        _unitsDrawer = std::make_shared<UnitsDrawer>();
        _unitsDrawer->Init(ArmyType, positions);
    }
    return *_unitsDrawer;
}

}  // namespace Vantu
