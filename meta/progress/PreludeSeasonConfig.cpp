#include "meta/progress/PreludeSeasonConfig.h"

#include "core/config/Configs.h"

int PreludeSeasonConfig::GetShowSeasonOnLevel() {
    const auto* config = Vantu::Configs::Get<PreludeSeasonConfig>();
    return config != nullptr ? config->ShowSeasonOnLevel : DEFAULT_SHOW_SEASON_ON_LEVEL;
}
