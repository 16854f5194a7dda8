#include "battle/powerups/PowerupsManager.h"

#include "battle/powerups/PowerupKinds.h"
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

// STAND-IN: powerups (skeleton until the kinds act)
std::vector<std::type_index> PowerupsManager::GetAvailablePowerups() { return {}; }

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
    (void)itemFlowReason;
    _enabled = true;
    OnEnable();
}

void BasePowerup::Disable() {
    _enabled = false;
    OnDisable();
}

}  // namespace Vantu
