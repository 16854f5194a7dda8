#pragma once
#include <vector>

#include "core/types/BotLogicType.h"
#include "core/config/remote/RemoteJson.h"
#include <engine/math/Vector2.h>

namespace Vantu::Remote {

/// How the bot's card effectiveness moves with results, and its level
/// multipliers and spell budgets per logic type; replaceable remotely, the
/// smart bot config holds the default (the remote reader will name it
/// `RemoteVariables::BotEffectiveness`).
class BotEffectiveness : public RemoteJson {
public:
    struct BotLevelMultiplier {
        Vantu::BotLogicType BotLogicType = Vantu::BotLogicType::Easy;
        float MinMultiplier = 1.0f;
        float MaxMultiplier = 1.0f;

        VANTU_RECORD(VANTU_FIELD_FLAGS(BotLogicType, FieldFlags::EnumAsName), MinMultiplier, MaxMultiplier)
    };

    /// How many spells a bot of one logic type may cast in a level.
    struct BotSpellSettings {
        Vantu::BotLogicType BotLogicType = Vantu::BotLogicType::Easy;
        int MaxSpellsPerLevelMin = 0;
        int MaxSpellsPerLevelMax = 0;

        VANTU_RECORD(VANTU_FIELD_FLAGS(BotLogicType, FieldFlags::EnumAsName), MaxSpellsPerLevelMin,
                     MaxSpellsPerLevelMax)
    };

    int AddEffectivenessByWin = 5;
    int RemoveEffectivenessByLose = 25;
    std::vector<BotLevelMultiplier> BotLevelMultipliers;
    std::vector<BotSpellSettings> BotSpells;

    /// (MinMultiplier, MaxMultiplier) of the first entry for the type; (-1, -1) when there is none.
    Vector2 GetMultipliersByLogicType(Vantu::BotLogicType botLogicType) const;
    /// The first entry for the type; null when there is none.
    const BotSpellSettings* GetBotSpellSettingsByLogicType(Vantu::BotLogicType botLogicType) const;

    VANTU_FIELDS(RemoteJson, AddEffectivenessByWin, RemoveEffectivenessByLose, BotLevelMultipliers, BotSpells)
};

}  // namespace Vantu::Remote
