#pragma once
#include <string>
#include <vector>

#include "battle/bots/SpawnSettings.h"
#include "core/config/Config.h"
#include <engine/resources/AssetRef.h>
#include <engine/serialization/FieldVisitor.h>

/// The bot's wave lists, chosen by how many cards the player has: the story
/// waves, the journey waves with their prespawned units, and the waves of
/// the two-card bot.
class WavesConfig : public Vantu::Configs::Config {
public:
    using SpawnSettingsList = std::vector<AssetRef<Vantu::SpawnSettings>>;

    class DefaultWaves {
    public:
        /// The wave lists for players holding at least `CardsCount` cards.
        struct WaveOption {
            int CardsCount = 0;
            SpawnSettingsList Waves;

            VANTU_RECORD(CardsCount, Waves)
        };

        virtual ~DefaultWaves() = default;

        std::vector<WaveOption> Options;
        /// Where the designers keep the wave files; not read.
        std::string PathToWaves;

        virtual void VisitFields(FieldVisitor& vantuVisitor) {
            ::Visit(vantuVisitor, "Options", Options);
            ::Visit(vantuVisitor, "PathToWaves", PathToWaves);
        }
    };

    class JourneyWaves : public DefaultWaves {
    public:
        std::vector<WaveOption> PrespawnOptions;
        /// Not read.
        std::string PathToPrespawnWaves;

        VANTU_FIELDS(DefaultWaves, PrespawnOptions, PathToPrespawnWaves)
    };

    using WaveOption = DefaultWaves::WaveOption;

    /// What the wave of the current story level depends on; the caller reads
    /// it from the statistics, the game service, the statistic record, the
    /// inventory, the difficulty manager and the meta config.
    struct LevelProgress {
        /// Battles of the win-rate statistic in non-default mode.
        int Battles = 0;
        bool IsGameOver = false;
        /// The player's level.
        int Level = 0;
        /// `LastCardUnlockLevel` of the statistic record.
        int LastCardUnlockLevel = 0;
        /// Cards available to the player now.
        int CurrentCardsCount = 0;
        /// `CardsCountIncrement` of the current difficulty data.
        int CardsCountIncrement = 0;
        /// Length of the meta config's unit unlock list.
        int UnitUnlockDatasCount = 0;
    };

    DefaultWaves Default;
    JourneyWaves Journey;
    /// Played by the two-card bot.
    DefaultWaves TwoCardWaves;

    /// The waves of the last option whose `CardsCount` is not above
    /// `cardsCount`, else of the first option.
    static const SpawnSettingsList& GetAvailableSpawnSettings(const std::vector<WaveOption>& waves, int cardsCount);

    /// The progress of the player now: the statistics, the game service (the
    /// save's level without one), the inventory, the difficulty and the meta
    /// config's unlock list.
    static LevelProgress CurrentLevelProgress();
    /// How many units of the meta config's unlock list the player has now.
    static int GetCurrentCardsCount();

    /// The story wave for the current level: the options are picked by the
    /// player's cards plus the difficulty's increment, and the waves taken in
    /// turn as the player progresses. An empty path when the asset has no wave.
    const AssetRef<Vantu::SpawnSettings>& GetCurrentLevelSpawnSettings() const;
    const AssetRef<Vantu::SpawnSettings>& GetCurrentLevelSpawnSettings(const LevelProgress& progress) const;
    /// The journey waves and prespawns for the player's cards now, or for
    /// `currentCardsCount` cards.
    const SpawnSettingsList& GetCurrentJourneyLevelSettingsList() const;
    const SpawnSettingsList& GetCurrentJourneyLevelSettingsList(int currentCardsCount) const;
    const SpawnSettingsList& GetCurrentJourneyLevelPrespawnSettingsList() const;
    const SpawnSettingsList& GetCurrentJourneyLevelPrespawnSettingsList(int currentCardsCount) const;

    VANTU_FIELDS(Vantu::Configs::Config, Default, Journey, TwoCardWaves)
};
