// The remote values' wiring to the configs of the folders above core: which
// config asset holds the default of each remote JSON record, and which
// remote-version configs a new version refreshes. The remote reader and the
// remote service live in core and know none of those configs, so the
// composition root answers for them.

#include "core/config/remote/RemoteService.h"
#include "core/config/remote/RemoteVariables.h"

#include "battle/config/LevelsConfig.h"
#include "battle/config/SmartBotConfig.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/BattleDifficulty.h"
#include "core/config/remote/BotEffectiveness.h"
#include "core/config/remote/EnergySettings.h"
#include "core/config/remote/LevelOverrides.h"
#include "core/config/remote/RemoteGameConfig.h"
#include "core/config/remote/RemotePoolConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/util/Debug.h"
#include "entities/units/RemoteStatsConfig.h"

#include <engine/serialization/TypeRegistry.h>

#include <stdexcept>
#include <vector>

namespace Vantu::Remote {

namespace {

RemoteJson* BotEffectivenessDefault() {
    auto* config = Configs::Get<SmartBot::SmartBotConfig>();
    return config != nullptr ? &config->BotCardEffectiveness.BotEffectiveness : nullptr;
}

RemoteJson* BattleDifficultyDefault() {
    auto* config = Configs::Get<SmartBot::SmartBotConfig>();
    return config != nullptr ? &config->BotDifficulty.BattleDifficultyInfo : nullptr;
}

RemoteJson* EnergyDefault() {
    auto* config = Configs::Get<::GameConfig>();
    return config != nullptr ? &config->EnergySettings.EnergyInfo : nullptr;
}

RemoteJson* LevelOverridesDefault() {
    auto* config = Configs::Get<::LevelsConfig>();
    return config != nullptr ? &config->LevelOverrides : nullptr;
}

struct DefaultSource {
    std::type_index type;
    RemoteJson* (*get)();
};

const std::vector<DefaultSource>& DefaultSources() {
    static const std::vector<DefaultSource> sources{
        {typeid(BotEffectiveness), &BotEffectivenessDefault},
        {typeid(EnergySettings), &EnergyDefault},
        {typeid(BattleDifficulty), &BattleDifficultyDefault},
        {typeid(LevelOverrides), &LevelOverridesDefault},
    };
    return sources;
}

}  // namespace

RemoteJson* RemoteVariables::GetDefaultJsonValue(std::type_index type) {
    for (const DefaultSource& source : DefaultSources()) {
        if (source.type == type) return source.get();
    }
    throw std::runtime_error("Can't return default value for " + TypeRegistry::NameOf(type) + " json");
}

}  // namespace Vantu::Remote

namespace Vantu {

namespace {

template <class T> void ForceUpdate() {
    auto* registry = Configs::Get<T>();
    if (registry == nullptr) {
        Debug::LogError("Remote: the " + TypeRegistry::NameOf<T>() + " asset is missing");
        return;
    }
    registry->ForceUpdateConfig();
}

}  // namespace

void RemoteService::ForceUpdateRemoveVersionConfigs() {
    ForceUpdate<Remote::RemoteGameConfig>();
    ForceUpdate<Remote::RemotePoolConfig>();
    ForceUpdate<Remote::RemoteStatsConfig>();
    ForceUpdate<Remote::RemoteVersionConfigs>();
}

}  // namespace Vantu
