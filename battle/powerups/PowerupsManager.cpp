/*
 * Powerups are looked up by class and side in a map that holds one ArmyPowerups for the player and
 * one for the enemy. The map is built on first access, and the single powerups follow when Get
 * first asks for them. Init ties the manager to the service events: each game update ticks both
 * sides, while game over and shutdown both disable everything. Which powerups can be offered is
 * worked out separately, from the factory's classes, the unlock entries and the player's level.
 */
#include "battle/powerups/PowerupsManager.h"

#include "battle/powerups/ArmyPowerups.h"
#include "battle/powerups/DoubleEnergyPowerup.h"
#include "battle/powerups/MeteorShowerPowerup.h"
#include "battle/powerups/SpeedX2Powerup.h"
#include "battle/powerups/StrongX2Powerup.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/ServicesEvents.h"
#include "core/util/Debug.h"
#include "core/util/Factory.h"

#include <engine/core/StaticSlot.h>

#include <map>
#include <memory>
#include <string>

namespace Vantu::Managers {

namespace {

// Registration order is the offer order of the powerups.
const ::Factory<BasePowerup>& Powerups() {
    // Add a new kind to this list, or the factory cannot create it and it is not offered.
    static const ::Factory<BasePowerup> factory({::Factory<BasePowerup>::Of<MeteorShowerPowerup>(),
                                                 ::Factory<BasePowerup>::Of<DoubleEnergyPowerup>(),
                                                 ::Factory<BasePowerup>::Of<StrongX2Powerup>(),
                                                 ::Factory<BasePowerup>::Of<SpeedX2Powerup>()});
    return factory;
}

std::map<ArmyType, ArmyPowerups> MakeArmies() {
    std::map<ArmyType, ArmyPowerups> armies;
    // The neutral side gets no entry, which is why Get has to handle a side it cannot find.
    for (ArmyType side : {ArmyType::Player, ArmyType::Enemy}) armies.emplace(side, ArmyPowerups(side, Powerups()));
    return armies;
}

// Ordered by side, so every walk over the sides goes alike on every run.
std::map<ArmyType, ArmyPowerups>& Armies() {
    static StaticSlot<std::map<ArmyType, ArmyPowerups>> slot("PowerupsManager");
    // An empty map means not built yet. MakeArmies adds both sides, so the at(ArmyType::Player)
    // calls below find their entry.
    if (slot->empty()) *slot = MakeArmies();
    return *slot;
}

}  // namespace

void PowerupsManager::Init() {
    SubscribeOnce(ServicesEvents::OnDeInit, Handler<>(STATIC_HANDLER(PowerupsManager::OnDeInit)));
    SubscribeOnce(ServicesEvents::OnGameOver, Handler<>(STATIC_HANDLER(PowerupsManager::OnDeInit)));
    SubscribeOnce(ServicesEvents::OnGameUpdated, Handler<>(STATIC_HANDLER(PowerupsManager::Update)));
}

IBasePowerupState* PowerupsManager::Get(std::type_index powerup, ArmyType armyType) {
    auto army = Armies().find(armyType);
    if (army == Armies().end()) {
        Debug::LogWarning(std::string("PowerupsManager: the side ") + ToString(armyType) + " has no powerups");
        return nullptr;
    }
    // Add runs just when the side has no instance yet, so repeated calls return the same object
    // with its state intact.
    if (BasePowerup* instance = army->second.Get(powerup)) return instance;
    return army->second.Add(powerup);
}

std::vector<std::type_index> PowerupsManager::FactoryTypes() { return Powerups().Types(); }

bool PowerupsManager::TryGetPowerupUnlockData(const std::vector<MetaConfig::PowerupUnlockData>& entries,
                                              const std::string& name, MetaConfig::PowerupUnlockData& entry) {
    for (const MetaConfig::PowerupUnlockData& candidate : entries) {
        if (candidate.Name != name) continue;
        // With duplicate names the first entry wins. When nothing matches, `entry` is left
        // untouched.
        entry = candidate;
        return true;
    }
    return false;
}

std::vector<std::type_index> PowerupsManager::GetAvailablePowerups() {
    std::vector<std::type_index> available;
    const MetaConfig* meta = Configs::Get<MetaConfig>();
    IGameService* game = Services::Game();
    // Without the meta config or the game service no level can be compared, so nothing is offered.
    if (meta == nullptr || game == nullptr) return available;
    for (const std::type_index& type : Powerups().Types()) {
        // A throwaway instance tells the class name; the sides' instances stay as they are.
        std::unique_ptr<BasePowerup> probe = Powerups().Create(type);
        MetaConfig::PowerupUnlockData entry;
        // Entries are matched by the text of Name(), so renaming a kind there without the config
        // takes it off the offer.
        if (!TryGetPowerupUnlockData(meta->PowerupUnlockDatas, probe->Name(), entry)) continue;
        // The bound is inclusive: an entry with UnlockLevel 5 is offered at level 5 but not at
        // level 4.
        if (entry.UnlockLevel <= game->Level()) available.push_back(type);
    }
    return available;
}

bool PowerupsManager::IsAnyPlayerPowerupActivated() { return Armies().at(ArmyType::Player).IsAnyPowerupActivated(); }

std::vector<IBasePowerupState*> PowerupsManager::GetActivePlayerPowerups() {
    std::vector<IBasePowerupState*> active;
    // Copies pointers, not powerups: the instances stay with the side, and the list does not
    // follow later changes.
    for (BasePowerup* powerup : Armies().at(ArmyType::Player).GetActivePowerups()) active.push_back(powerup);
    return active;
}

void PowerupsManager::DisableAll() {
    for (auto& [side, powerups] : Armies()) powerups.DisableAll();
}

void PowerupsManager::Update() {
    for (auto& [side, powerups] : Armies()) powerups.Update();
}

void PowerupsManager::OnDeInit() { DisableAll(); }

}  // namespace Vantu::Managers
