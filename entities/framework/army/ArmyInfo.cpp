/*
 * Recounts a side's characters into per-type and per-class tables for the bot. The constructor
 * seeds the keys, and each update clears the values before one pass over the controller's
 * character list. A frame stamp makes repeated updates within a frame return early, so characters
 * added after the first one show up in a later frame's count.
 */
#include "entities/framework/army/ArmyInfo.h"

#include "battle/bots/UnitsRatioSettings.h"
#include "core/config/Configs.h"
#include "battle/config/SmartBotConfig.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/units/Character.h"

#include <engine/loop/Time.h>

#include <algorithm>

namespace Vantu::Entities {

ArmyInfo::ArmyInfo(ArmyType armyType) : _hasNonClassedUnits(armyType != ArmyType::Player) {
    for (const auto& [type, name] : MORTAL_ENTITY_TYPE_NAMES) {
        _unitPowerPairs.Add(type, 0.0f);
        _unitCountPairs.Add(type, 0);
    }
    for (const auto& [unitClass, name] : BOT_UNIT_CLASS_NAMES) _classCountPairs.Add(unitClass, 0);
}

void ArmyInfo::UpdateInfo(const ArmyController& controller, UnitsRatioSettings* unitsRatioSettings,
                          const BotUnitsSettings* botUnitsSettings) {
    const std::int64_t frame = Time::frameCount();
    if (_lastUpdateFrame == frame) return;

    _classCountPairs.ClearValues();
    _unitPowerPairs.ClearValues();
    _unitCountPairs.ClearValues();
    _unitsCount = 0;
    _powerSum = 0.0f;

    const std::vector<MortalEntityType>* nonClassed = nullptr;
    // With no config the pointer stays null, and then every unit counts in its class.
    if (_hasNonClassedUnits) {
        if (auto* config = Configs::Get<SmartBot::SmartBotConfig>()) nonClassed = &config->CustomUnitRules;
    }

    for (const Ref<Character>& entry : controller.AllCharacters()) {
        const Character* character = entry.Get();
        if (character == nullptr) continue;
        const MortalEntityType type = character->GetMortalEntityType();
        // Without settings, a unit falls back to class Melee and power 0 but is still counted.
        const BotUnitClass unitClass =
            botUnitsSettings != nullptr ? botUnitsSettings->GetBotUnitClass(type) : BotUnitClass::Melee;
        const float power = unitsRatioSettings != nullptr ? unitsRatioSettings->GetUnitPower(type) : 0.0f;

        if (!_unitPowerPairs.ContainsKey(type)) _unitPowerPairs.Add(type, 0.0f);
        if (!_unitCountPairs.ContainsKey(type)) _unitCountPairs.Add(type, 0);
        _unitPowerPairs[type] += power;
        _powerSum += power;
        // A listed type is left out of the class counts only. Three units with powers 2, 2 and 5,
        // the last one listed, give a unit count of 3, a power sum of 9 and class counts adding up
        // to 2.
        const bool classed =
            nonClassed == nullptr || std::find(nonClassed->begin(), nonClassed->end(), type) == nonClassed->end();
        if (classed) _classCountPairs[unitClass] += 1;
        _unitCountPairs[type] += 1;
        _unitsCount += 1;
    }

    _lastUpdateFrame = frame;
}

}  // namespace Vantu::Entities
