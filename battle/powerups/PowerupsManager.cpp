#include "battle/powerups/PowerupsManager.h"

#include "battle/powerups/PowerupKinds.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/util/Debug.h"
#include "core/util/Factory.h"

#include <engine/core/StaticSlot.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Vantu::Managers {

namespace {

// Registration order is the offer order of the powerups.
const ::Factory<BasePowerup>& Powerups() {
    static const ::Factory<BasePowerup> factory({::Factory<BasePowerup>::Of<MeteorShowerPowerup>(),
                                                 ::Factory<BasePowerup>::Of<DoubleEnergyPowerup>(),
                                                 ::Factory<BasePowerup>::Of<StrongX2Powerup>(),
                                                 ::Factory<BasePowerup>::Of<SpeedX2Powerup>()});
    return factory;
}

// Per side, in creation order; a side holds at most four, so a walk is enough.
using ArmyPowerups = std::vector<std::pair<std::type_index, std::unique_ptr<BasePowerup>>>;

std::map<ArmyType, ArmyPowerups>& Armies() {
    static StaticSlot<std::map<ArmyType, ArmyPowerups>> slot("PowerupsManager");
    return *slot;
}

}  // namespace

IBasePowerupState* PowerupsManager::Get(std::type_index powerup, ArmyType armyType) {
    ArmyPowerups& powerups = Armies()[armyType];
    for (auto& [type, instance] : powerups) {
        if (type == powerup) return instance.get();
    }
    if (!Powerups().Contains(powerup)) {
        Debug::LogWarning(std::string("PowerupsManager: no powerup of class ") + powerup.name());
        return nullptr;
    }
    std::unique_ptr<BasePowerup> instance = Powerups().Create(powerup);
    instance->Init(armyType);
    powerups.emplace_back(powerup, std::move(instance));
    return powerups.back().second.get();
}

std::vector<std::type_index> PowerupsManager::FactoryTypes() { return Powerups().Types(); }

bool PowerupsManager::TryGetPowerupUnlockData(const std::vector<MetaConfig::PowerupUnlockData>& entries,
                                              const std::string& name, MetaConfig::PowerupUnlockData& entry) {
    for (const MetaConfig::PowerupUnlockData& candidate : entries) {
        if (candidate.Name != name) continue;
        entry = candidate;
        return true;
    }
    return false;
}

std::vector<std::type_index> PowerupsManager::GetAvailablePowerups() {
    std::vector<std::type_index> available;
    const MetaConfig* meta = Configs::Get<MetaConfig>();
    IGameService* game = Services::Game();
    if (meta == nullptr || game == nullptr) return available;
    for (const std::type_index& type : Powerups().Types()) {
        std::unique_ptr<BasePowerup> probe = Powerups().Create(type);
        MetaConfig::PowerupUnlockData entry;
        if (TryGetPowerupUnlockData(meta->PowerupUnlockDatas, probe->Name(), entry) && entry.UnlockLevel <= game->Level())
            available.push_back(type);
    }
    return available;
}

// STAND-IN: powerups (skeleton until the kinds act)

bool PowerupsManager::IsAnyPlayerPowerupActivated() { return !GetActivePlayerPowerups().empty(); }

std::vector<IBasePowerupState*> PowerupsManager::GetActivePlayerPowerups() {
    std::vector<IBasePowerupState*> active;
    for (auto& [type, instance] : Armies()[ArmyType::Player])
        if (instance->Enabled()) active.push_back(instance.get());
    return active;
}

void PowerupsManager::DisableAll() {
    for (auto& [side, powerups] : Armies())
        for (auto& [type, instance] : powerups) instance->Disable();
}

void PowerupsManager::Update() {
    for (auto& [side, powerups] : Armies())
        for (auto& [type, instance] : powerups)
            if (instance->Enabled()) instance->Update();
}

}  // namespace Vantu::Managers

namespace Vantu {

void BasePowerup::Enable(CurrencyFlowReason itemFlowReason) {
    _enabled = true;
    Raise(GameEvents::OnPowerupEnabled, _armyType, this, itemFlowReason);
    OnEnable();
}

void BasePowerup::Disable() {
    _enabled = false;
    OnDisable();
}

}  // namespace Vantu
