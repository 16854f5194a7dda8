#pragma once
// Tuning of the meta game: the units and their unlock order, spells and
// powerups, card packs, upgrade costs, the start wallet and the coin factors
// of a level's result. The coins a level pays come from the current
// castle's record in CastlesConfig.

#include "core/util/EnumNames.h"
#include <string>
#include <utility>
#include <vector>

#include "core/config/Config.h"
#include <engine/math/Color.h>
#include <engine/math/Vector2Int.h>
#include <engine/serialization/FieldVisitor.h>
#include "core/types/EntityTypes.h"

class MetaConfig : public Vantu::Configs::Config {
public:
    /// When a unit, spell or avatar unlocks: at castle or at level
    /// `UnlockBase` + `UnlockIndex` of the chosen progression.
    struct UnlockVariant {
        #define VANTU_UNLOCK_PROGRESSION_TYPE_MEMBERS(X) \
            X(ByCastlesProgression, 0)                   \
            X(ByLevelsProgression, 1)
        enum class ProgressionType : int { VANTU_UNLOCK_PROGRESSION_TYPE_MEMBERS(VANTU_ENUM_MEMBER) };
        ProgressionType ProgressionVariant = ProgressionType::ByCastlesProgression;
        int UnlockIndex = 0;
        int UnlockBase = 0;

        /// Whether the unlock is reached. By castles: at a castle after the
        /// unlock's, or at its castle with `builtParts` up to the index; by
        /// levels: with `level` up to the index.
        bool IsReached(int currentLocation, int builtParts, int level) const {
            if (ProgressionVariant == ProgressionType::ByCastlesProgression) {
                if (UnlockBase < currentLocation) return true;
                if (UnlockBase != currentLocation) return false;
                level = builtParts;
            }
            return level >= UnlockIndex;
        }

        VANTU_RECORD(ProgressionVariant, UnlockIndex, UnlockBase)
    };

    struct UnitUnlockData {
        Vantu::MortalEntityType EntityType = Vantu::MortalEntityType::None;
        UnlockVariant UnlockInfo;
        bool HideOnProgressionBar = false;

        VANTU_RECORD(EntityType, UnlockInfo, HideOnProgressionBar)
    };

    struct PowerupUnlockData {
        std::string Name;
        int UnlockLevel = 0;

        VANTU_RECORD(Name, UnlockLevel)
    };

    /// One card pack of a tier. Images are sprite names.
    struct CardsPackData {
        float TypesCountMinMaxFactor = 0.0f;
        float UnitsOfEachTypeCountMinMaxFactor = 0.0f;
        std::string PackText;
        /// Localisation key of the pack's name.
        std::string PackNameId;
        std::string BigImage;
        std::string SmallImage;
        Color PackColor = Color::clear();

        VANTU_RECORD(TypesCountMinMaxFactor, UnitsOfEachTypeCountMinMaxFactor, PackText, PackNameId, BigImage,
                     SmallImage, PackColor)
    };

    /// The card packs of one tier.
    struct TierCardDatas {
        std::vector<CardsPackData> CardsPacks;

        VANTU_RECORD(CardsPacks)
    };

    struct CardsPackProgressionData {
        Vector2Int TypesCountMinMax;
        float MinUnitsOfTypeCount = 0.0f;
        float AverageUnitsOfTypeCount = 0.0f;

        VANTU_RECORD(TypesCountMinMax, MinUnitsOfTypeCount, AverageUnitsOfTypeCount)
    };

    /// A unit's upgrade costs: entry n of each list is the cost of the
    /// upgrade from level n.
    struct UnitUpgradeData {
        Vantu::MortalEntityType EntityType = Vantu::MortalEntityType::None;
        std::vector<int> CostInCards;
        std::vector<int> CostInCoins;

        /// The entry at `level`, the last entry beyond the end (0 for an empty list or a negative level).
        int GetCostInCards(int level) const { return CostAt(CostInCards, level); }
        int GetCostInCoins(int level) const { return CostAt(CostInCoins, level); }

        VANTU_RECORD(EntityType, CostInCards, CostInCoins)

    private:
        static int CostAt(const std::vector<int>& costs, int level);
    };

    /// Kept for the data's sake; no field uses it.
    enum class UnitsProgressionType : int {
        OlfFormula = 0,
        NewFormula = 1,
        ConstantList = 2,
    };

    std::vector<Vantu::MortalEntityType> AllUnits;
    /// In unlock order, numbered from 0.
    std::vector<UnitUnlockData> UnitUnlockDatas;
    bool DeckSelectAvailable = false;
    std::vector<UnitUnlockData> SpellUnlockDatas;
    std::vector<PowerupUnlockData> PowerupUnlockDatas;
    /// One entry per tier.
    std::vector<TierCardDatas> PackDatas;
    std::vector<CardsPackProgressionData> PackProgression;
    int SecondLevelCardsPackCount = 8;
    int MultiplyCoinsButtonAvailableFrom = 0;
    int StartGold = 0;
    int StartGems = 0;
    int RvButtonsStartLevel = 8;
    std::vector<UnitUpgradeData> UnitUpgradeDatas;
    /// Fallback of the remote RateUsLevel.
    int RateUsLevelDefault = 10;
    int TimerVictoryBricksReward = 0;
    float TimerVictoryGoldRewardFactor = 0.0f;
    float DefeatGoldRewardFactor = 0.5f;

    /// The shipped config's definition of a card pack by its code (tier × 10
    /// + index); null without a config or when it has no such pack.
    static const CardsPackData* FindCardsPack(int packCode);

    /// The coins of a won level, of a small and a big coin bunch and of a
    /// defence level: the current castle's rewards.
    static int LevelWinReward();
    static int SmallBunchReward();
    static int BigBunchReward();
    static int DefenseLevelReward();

    VANTU_FIELDS(Vantu::Configs::Config, AllUnits, UnitUnlockDatas, DeckSelectAvailable, SpellUnlockDatas,
                 PowerupUnlockDatas, PackDatas, PackProgression, SecondLevelCardsPackCount,
                 MultiplyCoinsButtonAvailableFrom, StartGold, StartGems, RvButtonsStartLevel, UnitUpgradeDatas,
                 RateUsLevelDefault, TimerVictoryBricksReward, TimerVictoryGoldRewardFactor, DefeatGoldRewardFactor)
};

template <> struct EnumNames<MetaConfig::UnlockVariant::ProgressionType> {
    static constexpr auto entries =
        VANTU_ENUM_NAME_TABLE(MetaConfig::UnlockVariant::ProgressionType, VANTU_UNLOCK_PROGRESSION_TYPE_MEMBERS);
};
#undef VANTU_UNLOCK_PROGRESSION_TYPE_MEMBERS
