#pragma once
#include "core/types/MetaTypes.h"
#include "meta/progress/Mission.h"

#include <engine/core/Ref.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

namespace Vantu::PreludeSeason {

/// One chapter of the season, a data asset: its missions in display order,
/// the coins each rewarded mission pays and the reward of the whole chapter.
class PreludeSeasonChapter : public ScriptableObject {
public:
    struct RewardPiece {
        Vantu::RewardType RewardType = Vantu::RewardType::Coins;
        int Amount = 0;
        int CardPackCode = 0;

        VANTU_RECORD(RewardType, Amount, CardPackCode)
    };

    /// The chapter's reward; its title texts are formats filled with the amounts.
    struct RewardData {
        std::vector<RewardPiece> Rewards;
        /// Sprite name.
        std::string Icon;
        std::string FullTitleId;
        std::string ShortTitleId;

        /// The amount of every piece, in order: the arguments of the titles.
        std::vector<int> GetAmounts() const {
            std::vector<int> amounts;
            amounts.reserve(Rewards.size());
            for (const RewardPiece& piece : Rewards) amounts.push_back(piece.Amount);
            return amounts;
        }

        VANTU_RECORD(Rewards, Icon, FullTitleId, ShortTitleId)
    };

    static constexpr int DEFAULT_MISSION_COINS = 1000;

    int ByMissionCoinsReward = DEFAULT_MISSION_COINS;
    RewardData ByChapterReward;
    std::vector<Ref<Mission>> Missions;

    VANTU_FIELDS(ScriptableObject, ByMissionCoinsReward, ByChapterReward, Missions)
};

}  // namespace Vantu::PreludeSeason
