#pragma once
#include <vector>

#include "core/types/DifficultyData.h"
#include "core/config/Config.h"
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>

/// The opponent's difficulty: the difficulty steps, the adaptive story and
/// PvP difficulty that move a step after each battle, bot progression and
/// the bricks a defeat costs. Read by the difficulty manager, the bots and
/// the stats manager.
class DifficultyConfig : public Vantu::Configs::Config {
public:
    using DifficultyData = Vantu::DifficultyData;

    /// An index that a victory raises and a defeat lowers, kept within
    /// [StartIndex, MaxIndex]. Where the index lives is the subclass's
    /// business; setting it only changes the record holding it, and queueing
    /// that record for saving is the caller's.
    class AdaptiveDifficultyData {
    public:
        virtual ~AdaptiveDifficultyData() = default;

        int StartIndex = 0;
        int IndexIncreasePerWin = 0;
        int IndexDecreasePerLose = 0;
        int MaxIndex = 0;

        virtual int GetCurrentIndex() const = 0;
        virtual void SetCurrentIndex(int index) = 0;

        void ResetValue();
        /// `value` clamped to [StartIndex, MaxIndex].
        void SetValue(int value);
        /// After a battle: above 0 a victory, otherwise (0 included) a defeat.
        void ChangeValue(int direction);

        virtual void VisitFields(FieldVisitor& vantuVisitor) {
            ::Visit(vantuVisitor, "StartIndex", StartIndex);
            ::Visit(vantuVisitor, "IndexIncreasePerWin", IndexIncreasePerWin);
            ::Visit(vantuVisitor, "IndexDecreasePerLose", IndexDecreasePerLose);
            ::Visit(vantuVisitor, "MaxIndex", MaxIndex);
        }

    private:
        int Clamp(int index) const;
    };

    /// Keeps its index in the game record's `StoryCurrentDifficultyIndex`.
    class AdaptiveStoryDifficulty : public AdaptiveDifficultyData {
    public:
        int GetCurrentIndex() const override;
        void SetCurrentIndex(int index) override;
    };

    /// Keeps its index in the game record's `PvPCurrentDifficultyIndex`.
    class AdaptivePvPDifficulty : public AdaptiveDifficultyData {
    public:
        int GetCurrentIndex() const override;
        void SetCurrentIndex(int index) override;
    };

    bool UseAdaptiveDifficulty = false;
    bool UseSmartBotLogic = false;
    AdaptiveStoryDifficulty AdaptiveStory;
    AdaptivePvPDifficulty AdaptivePvP;
    std::vector<DifficultyData> DifficultyDatas;
    bool UseBotProgression = false;
    bool ClampBotMinLevelByUserMaxLevel = false;
    bool UseRealUpgrades = false;
    bool UseFakeUpgrades = false;
    int StartOwerpowerLevel = 0;
    std::vector<float> StatsMultipliers;
    bool UseBrickLoseLogic = false;
    Vector2 BricksLosePerDefeat;

    /// The adaptive record in use: PvP while a game is loaded on a PvP
    /// level, else story.
    AdaptiveDifficultyData& GetCurrentAdaptiveDifficultyData();

    VANTU_FIELDS(Vantu::Configs::Config, UseAdaptiveDifficulty, UseSmartBotLogic, AdaptiveStory, AdaptivePvP,
                 DifficultyDatas, UseBotProgression, ClampBotMinLevelByUserMaxLevel, UseRealUpgrades,
                 UseFakeUpgrades, StartOwerpowerLevel, StatsMultipliers, UseBrickLoseLogic, BricksLosePerDefeat)
};
