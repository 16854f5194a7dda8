/*
 * Creates, finds, ticks and disables one side's powerups, held in a list with one entry per class.
 * Add fills or replaces an entry, and the other methods walk the list in order, mostly asking each
 * instance whether it is enabled.
 */
#include "battle/powerups/ArmyPowerups.h"

#include "core/util/Debug.h"

#include <string>

namespace Vantu {

BasePowerup* ArmyPowerups::Add(std::type_index powerup) {
    if (!_factory->Contains(powerup)) {
        Debug::LogWarning(std::string("ArmyPowerups: no powerup of class ") + powerup.name());
        return nullptr;
    }
    std::unique_ptr<BasePowerup> instance = _factory->Create(powerup);
    if (instance == nullptr) return nullptr;
    instance->Init(_armyType);
    for (auto& [type, existing] : _powerups) {
        if (type != powerup) continue;
        if (existing->Enabled()) existing->Disable();
        // The old instance is destroyed here, so pointers to it from earlier Add or Get calls end
        // with it. The new one takes over its place in the order.
        existing = std::move(instance);
        return existing.get();
    }
    _powerups.emplace_back(powerup, std::move(instance));
    return _powerups.back().second.get();
}

BasePowerup* ArmyPowerups::Get(std::type_index powerup) const {
    for (const auto& [type, instance] : _powerups) {
        if (type == powerup) return instance.get();
    }
    return nullptr;
}

bool ArmyPowerups::IsAnyPowerupActivated() const {
    for (const auto& [type, instance] : _powerups) {
        if (instance->Enabled()) return true;
    }
    return false;
}

std::vector<BasePowerup*> ArmyPowerups::GetActivePowerups() const {
    std::vector<BasePowerup*> active;
    for (const auto& [type, instance] : _powerups) {
        if (instance->Enabled()) active.push_back(instance.get());
    }
    return active;
}

void ArmyPowerups::Update() {
    // By index: a powerup's tick may create entities whose handlers ask for powerups.
    for (std::size_t i = 0; i < _powerups.size(); ++i) {
        // The raw pointer stays valid if the list grows during the tick, since growth moves the
        // owners and not the instances. The size is read again each round, so a powerup appended
        // meanwhile is reached in this same pass.
        BasePowerup* instance = _powerups[i].second.get();
        if (instance->Enabled()) instance->Update();
    }
}

void ArmyPowerups::DisableAll() {
    for (std::size_t i = 0; i < _powerups.size(); ++i) _powerups[i].second->Disable();
}

}  // namespace Vantu
