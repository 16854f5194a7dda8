/*
 * Looks up a unit type's bot settings by walking BotUnitInfos in order, so the first of two
 * entries with the same type wins.
 */
#include "battle/bots/BotUnitsSettings.h"

namespace Vantu {

bool BotUnitsSettings::TryGetBotUnitInfo(MortalEntityType type, BotUnitInfo& info) const {
    for (const BotUnitInfo& entry : BotUnitInfos) {
        if (entry.Type == type) {
            info = entry;
            return true;
        }
    }
    // Here `info` is left as the caller passed it.
    return false;
}

BotUnitsSettings::BotUnitClass BotUnitsSettings::GetBotUnitClass(MortalEntityType type) const {
    BotUnitInfo info;
    return TryGetBotUnitInfo(type, info) ? info.Class : BotUnitClass::Melee;
}

}  // namespace Vantu
