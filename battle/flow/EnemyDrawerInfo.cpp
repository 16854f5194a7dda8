/*
 * Resolves the waves and the drawer of one opponent on first request and keeps them for later
 * calls. The waves fall back to the config; the drawer falls back to one made here and held in a
 * slot that copies of the record share.
 */
#include "battle/flow/EnemyDrawerInfo.h"

#include "battle/config/WavesConfig.h"
#include "core/config/Configs.h"

#include <engine/core/GameObject.h>

#include <string>

namespace Vantu {

namespace {

AssetRef<SpawnSettings> CurrentLevelSpawnSettings() {
    const WavesConfig* config = Configs::Get<WavesConfig>();
    return config != nullptr ? config->GetCurrentLevelSpawnSettings() : AssetRef<SpawnSettings>{};
}

}  // namespace

SpawnSettings* EnemyDrawerInfo::GetSpawnSettings() {
    // An empty answer from the config is not final: the next call asks again.
    if (_spawnSettings.empty()) _spawnSettings = CurrentLevelSpawnSettings();
    return _spawnSettings.Get();
}

Vantu::UnitsDrawer& EnemyDrawerInfo::Drawer() {
    Vantu::UnitsDrawer* drawer = UnitsDrawer.Get();
    if (drawer == nullptr) drawer = _madeDrawer->Get();
    if (drawer == nullptr) drawer = &MakeDrawer();
    // Init runs only while the drawer has no positions, so a strategy set earlier stays.
    if (drawer->Positions() == nullptr) drawer->Init(ArmyType, std::make_shared<ClassicBotDrawPositions>());
    return *drawer;
}

Vantu::UnitsDrawer& EnemyDrawerInfo::MakeDrawer() {
    GameObject* object = GameObject::Create(std::string("(") + ToString(ArmyType) + ")_UnitsDrawer");
    if (::Transform* center = DrawCenter.Get()) object->transform()->SetPosition(center->position());
    auto* drawer = object->AddComponent<Vantu::UnitsDrawer>();
    *_madeDrawer = drawer;
    return *drawer;
}

}  // namespace Vantu
