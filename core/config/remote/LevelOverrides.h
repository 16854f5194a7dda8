#pragma once
#include <vector>

#include "core/types/BotSettings.h"
#include "core/config/remote/RemoteJson.h"

namespace Vantu::Remote {

/// Bot settings replacing those of single story levels, replaceable
/// remotely; the levels config holds the default (the remote reader will
/// name it `RemoteVariables::LevelOverrides`).
class LevelOverrides : public RemoteJson {
public:
    /// One overridden story level.
    struct LevelOverrideData {
        /// The story level number.
        int Level = 0;
        Vantu::BotSettings BotSettings;

        VANTU_RECORD(Level, BotSettings)
    };

    std::vector<LevelOverrideData> LevelOverrideDatas;

    VANTU_FIELDS(RemoteJson, LevelOverrideDatas)
};

}  // namespace Vantu::Remote
