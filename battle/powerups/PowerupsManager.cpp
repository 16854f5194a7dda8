#include "battle/powerups/PowerupsManager.h"

#include "battle/powerups/PowerupKinds.h"
#include "core/util/Debug.h"

#include <engine/core/StaticState.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace Vantu::Managers {

namespace {

using Maker = std::function<std::unique_ptr<BasePowerup>()>;

template <class T> std::pair<std::type_index, Maker> Entry() {
    return {typeid(T), [] { return std::make_unique<T>(); }};
}

// Registration order is the offer order of the powerups.
const std::vector<std::pair<std::type_index, Maker>>& Factory() {
    static const std::vector<std::pair<std::type_index, Maker>> factory = {
        Entry<MeteorShowerPowerup>(), Entry<DoubleEnergyPowerup>(), Entry<StrongX2Powerup>(),
        Entry<SpeedX2Powerup>()};
    return factory;
}

// Per side, in creation order; a side holds at most four, so a walk is enough.
using ArmyPowerups = std::vector<std::pair<std::type_index, std::unique_ptr<BasePowerup>>>;

std::map<ArmyType, ArmyPowerups>& Armies() {
    static std::map<ArmyType, ArmyPowerups> armies;
    static const bool registered = (StaticState::Register("PowerupsManager", [] { armies.clear(); }), true);
    (void)registered;
    return armies;
}

}  // namespace

IBasePowerupState* PowerupsManager::Get(std::type_index powerup, ArmyType armyType) {
    ArmyPowerups& powerups = Armies()[armyType];
    for (auto& [type, instance] : powerups) {
        if (type == powerup) return instance.get();
    }
    for (const auto& [type, make] : Factory()) {
        if (type != powerup) continue;
        std::unique_ptr<BasePowerup> instance = make();
        instance->Init(armyType);
        powerups.emplace_back(type, std::move(instance));
        return powerups.back().second.get();
    }
    Debug::LogWarning(std::string("PowerupsManager: no powerup of class ") + powerup.name());
    return nullptr;
}

std::vector<std::type_index> PowerupsManager::FactoryTypes() {
    std::vector<std::type_index> types;
    for (const auto& entry : Factory()) types.push_back(entry.first);
    return types;
}

}  // namespace Vantu::Managers
