/*
 * Looks up bot tuning per logic type by scanning short lists; with duplicate entries the first one
 * wins.
 */
#include "core/config/remote/BotEffectiveness.h"

namespace Vantu::Remote {

Vector2 BotEffectiveness::GetMultipliersByLogicType(Vantu::BotLogicType botLogicType) const {
    for (const BotLevelMultiplier& entry : BotLevelMultipliers) {
        if (entry.BotLogicType == botLogicType) return {entry.MinMultiplier, entry.MaxMultiplier};
    }
    return {-1.0f, -1.0f};
}

// The pointer leads into BotSpells, so it is valid only while this object lives and that list is
// unchanged.
const BotEffectiveness::BotSpellSettings* BotEffectiveness::GetBotSpellSettingsByLogicType(
    Vantu::BotLogicType botLogicType) const {
    for (const BotSpellSettings& entry : BotSpells) {
        if (entry.BotLogicType == botLogicType) return &entry;
    }
    return nullptr;
}

}  // namespace Vantu::Remote
