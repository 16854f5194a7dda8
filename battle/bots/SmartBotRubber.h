#pragma once
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::SmartBot {

/// Rubber-band settings, kept with the config for tuning; nothing plays them yet.
struct SmartBotRubber {
    float AddRubberByUpgrade = 1.0f;
    float RemoveRubberBySession = 5.0f;
    int MaxRubberIndex = 30;
    float BotDecreaseCardLevelByStep = 0.5f;
    float EffectivenessDecreaseByStep = 1.0f;
    int SetEffectivenessByPowerup = 50;

    /// The remote `SmartSelection` switch is 1.
    bool Enabled() const;

    VANTU_RECORD(AddRubberByUpgrade, RemoveRubberBySession, MaxRubberIndex, BotDecreaseCardLevelByStep,
                 EffectivenessDecreaseByStep, SetEffectivenessByPowerup)
};

/// The opponent rating's random spread (min, max), added to the shown rating.
struct SmartBotTrophies {
    bool Enabled = false;
    Vector2 TrophiesRandom{-10.0f, 10.0f};

    VANTU_RECORD(Enabled, TrophiesRandom)
};

}  // namespace Vantu::SmartBot
