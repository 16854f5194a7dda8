#pragma once
// The season's tuning: the level from which the season shows (no chapters,
// no missions' metadata).
// STAND-IN: prelude season

#include "core/config/Config.h"
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

class PreludeSeasonConfig : public Vantu::Configs::Config {
public:
    static constexpr int DEFAULT_SHOW_SEASON_ON_LEVEL = 4;

    /// The first player level at which the season is shown.
    int ShowSeasonOnLevel = DEFAULT_SHOW_SEASON_ON_LEVEL;

    /// The value of the config in force, or the default without an asset.
    static int GetShowSeasonOnLevel();

    VANTU_FIELDS(Vantu::Configs::Config, ShowSeasonOnLevel)
};
