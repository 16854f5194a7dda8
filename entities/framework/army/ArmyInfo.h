#pragma once
#include "battle/bots/BotUnitsSettings.h"
#include "core/types/EntityTypes.h"
#include "entities/framework/army/DictionaryList.h"

#include <cstdint>

namespace Vantu {
class UnitsRatioSettings;
}

namespace Vantu::Entities {

class ArmyController;

/// A per-frame summary of one side's characters for the adaptive bot:
/// units per bot class, summed power and count per unit type, and totals.
/// Its tables are made once, holding every unit type and class; an update
/// only clears and refills their values, and at most once per frame.
class ArmyInfo {
public:
    template <class TKey, class TValue>
    using DictionaryList = Entities::DictionaryList<TKey, TValue>;
    using BotUnitClass = BotUnitsSettings::BotUnitClass;

    /// The bot's custom-rule units count in no class for any side but the player's.
    explicit ArmyInfo(ArmyType armyType);

    /// Recounts the controller's characters unless this frame's count stands.
    void UpdateInfo(const ArmyController& controller, UnitsRatioSettings* unitsRatioSettings,
                    const BotUnitsSettings* botUnitsSettings);

    const DictionaryList<BotUnitClass, int>& ClassCountPairs() const { return _classCountPairs; }
    const DictionaryList<MortalEntityType, float>& UnitPowerPairs() const { return _unitPowerPairs; }
    const DictionaryList<MortalEntityType, int>& UnitCountPairs() const { return _unitCountPairs; }
    int UnitsCount() const { return _unitsCount; }
    float PowerSum() const { return _powerSum; }

private:
    DictionaryList<BotUnitClass, int> _classCountPairs;
    DictionaryList<MortalEntityType, float> _unitPowerPairs;
    DictionaryList<MortalEntityType, int> _unitCountPairs;
    int _unitsCount = 0;
    float _powerSum = 0.0f;
    // Not the player's side: the bot config's custom-rule units are left out
    // of the class counts. The list is read from the config at each update,
    // so it is the config's own list, never a stale copy.
    bool _hasNonClassedUnits = false;
    std::int64_t _lastUpdateFrame = -1;
};

}  // namespace Vantu::Entities
