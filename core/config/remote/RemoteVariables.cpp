#include "core/config/remote/RemoteVariables.h"

#include "core/config/Configs.h"
#include "core/config/battle/GameConfig.h"
#include "core/config/battle/LevelsConfig.h"
#include "core/config/battle/SmartBotConfig.h"

#include <engine/serialization/TypeRegistry.h>

#include <stdexcept>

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

std::string RemoteVariables::GetStringValue(RemoteStringValue, std::string defaultValue) { return defaultValue; }

bool RemoteVariables::GetBoolValue(RemoteBoolValue, bool defaultValue) { return defaultValue; }

RemoteJson* RemoteVariables::GetJsonValue(std::type_index type) { return GetDefaultJsonValue(type); }

RemoteJson* RemoteVariables::GetDefaultJsonValue(std::type_index type) {
    for (const DefaultSource& source : DefaultSources()) {
        if (source.type == type) return source.get();
    }
    throw std::runtime_error("Can't return default value for " + TypeRegistry::NameOf(type) + " json");
}

}  // namespace Vantu::Remote
