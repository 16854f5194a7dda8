#pragma once
#include <vector>

#include "core/config/Config.h"
#include "core/config/DrawEnergySettings.h"
#include <engine/math/AnimationCurve.h>
#include <engine/math/LayerMask.h>
#include <engine/math/Vector2.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldVisitor.h>

/// General battle tuning: bot timing and energy, unit presentation curves,
/// the layers searched and baked, and the debug switches. A read-only asset,
/// except that the debug screen may flip `IsDebug` in the loaded copy.
class GameConfig : public Vantu::Configs::Config {
public:
    /// One possible multiplier of the enemy's energy for a battle, drawn by
    /// `Chance` (the chances of the list sum to 1).
    struct BotRandomEnergyData {
        float Chance = 0.0f;
        float EnergyFactor = 0.0f;

        VANTU_RECORD(Chance, EnergyFactor)
    };

    int BotImmediatelySpawnWaveEnergy = 75;
    Vector2 SpawnBotsDelayMinMax{0.05f, 0.15f};
    Vector2 NextLineSpawnBotDelayMinMax{0.4f, 0.8f};
    int MinUnitsCountForBotSpell = 5;
    /// 0 to 1.
    float FirstSpellTimeMultiplier = 0.3f;
    Vantu::Configs::DrawEnergySettings EnergySettings;
    AnimationCurve UnitSpawnScaleCurve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
    AnimationCurve UnitPowerUpGatesScaleCurve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
    float UnitSpawnScaleTime = 0.4f;
    std::vector<BotRandomEnergyData> BotRandomEnergyDatas;
    LayerMask UnitTargetsMask;
    LayerMask SpellUsageMask;
    float FinishUiDelay = 2.0f;
    float ShieldBrokeDelay = 1.5f;
    float StandaloneUnitsAgroMultiplier = 2.0f;
    int StartTimeScaleLevel = 15;
    LayerMask DefaultNavigationBakeMask;
    AnimationCurve UnitsDamageColorCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    float UnitsDamageColorTime = 0.2f;
    AnimationCurve UnitsDamageImpactCurve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    Vector3 UnitDamageImpactRandom{20.0f, 5.0f, 10.0f};
    float UnitsDamageImpactTime = 0.2f;
    float MaxPauseTime = 10.0f;
    Vector2 DefaultBotSpellDelayMinMax{0.0f, 4.0f};
    float DefaultBotSpellSpreading = 1.0f;
    float UnitLevelBadgeOffset = 0.5f;
    /// At least 0.
    float UnitLevelBadgeDuration = 3.0f;
    /// Debug logging, mock advertisements, the config-version override, debug screens.
    bool IsDebug = true;
    /// No advertisement requests; rewarded advertisements succeed as mocks.
    bool DisableAdsRequest = true;

    VANTU_FIELDS(Vantu::Configs::Config, BotImmediatelySpawnWaveEnergy, SpawnBotsDelayMinMax,
                 NextLineSpawnBotDelayMinMax, MinUnitsCountForBotSpell, FirstSpellTimeMultiplier, EnergySettings,
                 UnitSpawnScaleCurve, UnitPowerUpGatesScaleCurve, UnitSpawnScaleTime, BotRandomEnergyDatas,
                 UnitTargetsMask, SpellUsageMask, FinishUiDelay, ShieldBrokeDelay, StandaloneUnitsAgroMultiplier,
                 StartTimeScaleLevel, DefaultNavigationBakeMask, UnitsDamageColorCurve, UnitsDamageColorTime,
                 UnitsDamageImpactCurve, UnitDamageImpactRandom, UnitsDamageImpactTime, MaxPauseTime,
                 DefaultBotSpellDelayMinMax, DefaultBotSpellSpreading, UnitLevelBadgeOffset,
                 UnitLevelBadgeDuration, IsDebug, DisableAdsRequest)
};
