#pragma once
#include <string>

#include <engine/serialization/FieldVisitor.h>

/// The publisher SDK's game-configuration record: single tuning values the
/// publisher can change without a release. It holds the values below until
/// the SDK fills it. The JSON values are texts; empty means "none".
struct NuboGameConfig {
    int InterstitialPlace = 0;
    int ConfigVersion = 0;
    int NoAdsOfferLevel = 9;
    int RateUsLevel = 10;
    int FirstInterLevel = 8;
    int DefaultLevelDuration = 0;
    int SmartSelection = 0;
    int UpdateNeeded = 0;
    float AllPricesMultiplier = 1.0f;
    float CardsInCardPacksMultiplier = 1.0f;
    float BricksByCastleMultiplier = 1.0f;
    std::string BotEffectiveness;
    std::string BattleDifficulty;
    std::string EnergySplitSettings;
    std::string LevelOverrides;

    VANTU_RECORD(InterstitialPlace, ConfigVersion, NoAdsOfferLevel, RateUsLevel, FirstInterLevel,
                 DefaultLevelDuration, SmartSelection, UpdateNeeded, AllPricesMultiplier,
                 CardsInCardPacksMultiplier, BricksByCastleMultiplier, BotEffectiveness, BattleDifficulty,
                 EnergySplitSettings, LevelOverrides)
};
