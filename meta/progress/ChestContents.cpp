/*
 * Turns a chest into its contents in stages. The chest's index picks a settings entry, that entry
 * and the player's league give the amounts of coins and cards, and boosters stay a bare count
 * until GetChestRewards draws their kinds. A pack code is first resolved to a chest and then takes
 * the same path. Nothing is kept between calls, so amounts follow the league at the moment of the
 * call, and a repeated GetChestRewards draws the boosters anew.
 */
#include "meta/progress/ChestContents.h"

#include "core/app/ILocationsService.h"
#include "core/app/PlayerLevel.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/managers/ChestsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/types/EntityTypes.h"
#include "core/util/ArrayExtension.h"
#include "meta/config/MetaConfig.h"
#include "meta/economy/LeaderboardManager.h"
#include "meta/progress/ChestsClock.h"
#include "meta/progress/DorvCalculator.h"

#include <algorithm>
#include <span>

namespace Vantu::Managers {

namespace {

// The weights for callers that pass none: an equal share for each of the three kinds a draw can
// give.
const std::vector<float> EVEN_BOOSTER_CHANCES{0.33f, 0.33f, 0.33f};

// Whether the player has unlocked the spell, read from its unlock entry the
// way the battle's spell manager reads it; the spell manager itself lives in
// the battle folder, out of the chests' reach.
// STAND-IN: spell availability in core
bool IsSpellAvailable(MortalEntityType spell) {
    // Stays a default entry, and is tested as such, when the config is null or does not list the
    // spell. If the spell is listed twice, the later entry wins.
    MetaConfig::UnlockVariant unlock;
    if (const MetaConfig* config = Configs::Get<MetaConfig>()) {
        for (const MetaConfig::UnitUnlockData& data : config->SpellUnlockDatas) {
            if (data.EntityType == spell) unlock = data.UnlockInfo;
        }
    }
    ILocationsService* locations = Services::Locations();
    // Without a locations service the player counts as being at location 0.
    const int location = locations != nullptr ? locations->GetCurrentLocationIndex() : 0;
    return unlock.IsReached(location, InventoryManager::GetCurrentCastleBuildingIndex(), PlayerLevel());
}

GlobalRewardData QueueEntry(RewardType type, int count, int packCode) {
    GlobalRewardData reward;
    reward.RewardType = type;
    reward.FlowReason = CurrencyFlowReason::Other;
    reward.FlowPlace = CurrencyFlowPlace::Other;
    reward.Count = count;
    // A negative code leaves the entry without a pack; 0 is still set as a code.
    if (packCode >= 0) reward.SetCardPackCode(packCode);
    return reward;
}

}  // namespace

ChestsConfig::ChestSettings GetChestSettings(const ChestData& chest) {
    const ChestsConfig* config = ChestsClock::Config();
    // Gives a default-made entry instead of failing, and guarantees that index 0 exists for the
    // fallback below.
    if (config == nullptr || config->ChestsSettings.empty()) return {};
    const auto& settings = config->ChestsSettings;
    // A save from a config with more kinds holds the first, shortest chest.
    const bool inRange = chest.SettingsIndex >= 0 && chest.SettingsIndex < static_cast<int>(settings.size());
    return settings[inRange ? static_cast<std::size_t>(chest.SettingsIndex) : 0];
}

std::vector<RewardData> GetChestRewardData(const ChestData& chest) {
    const ChestsConfig::ChestSettings settings = GetChestSettings(chest);
    const int league = LeaderboardManager::GetUserLeagueIndex();
    std::vector<RewardData> rewards;
    rewards.push_back({RewardType::Coins, DorvCalculator::GetRiseOfGold(league, settings.RewardsIndex)});
    rewards.push_back({RewardType::Cards, DorvCalculator::GetRiseCards(league, settings.RewardsIndex)});
    // Left out at a count of zero, so the list has two or three entries, with coins first and
    // cards second.
    if (settings.BoostersCount > 0) rewards.push_back({RewardType::SomeBooster, settings.BoostersCount});
    return rewards;
}

ChestData ChestsManager::GetChestData(int packCode) {
    const ChestsConfig* config = ChestsClock::Config();
    // Kind 0 is also the answer for an unknown pack code or a null config.
    int index = 0;
    if (config != nullptr) {
        const auto& settings = config->ChestsSettings;
        const auto found = std::find_if(settings.begin(), settings.end(),
                                        [packCode](const auto& entry) { return entry.PackCode == packCode; });
        if (found != settings.end()) index = static_cast<int>(found - settings.begin());
    }
    return ChestData(index);
}

std::vector<GlobalRewardData> ChestsManager::GetChestRewards(int packCode) {
    return GetChestRewards(GetChestData(packCode));
}

std::vector<GlobalRewardData> ChestsManager::GetChestRewards(const ChestData& chest) {
    const ChestsConfig::ChestSettings settings = GetChestSettings(chest);
    std::vector<GlobalRewardData> rewards;
    for (const RewardData& reward : GetChestRewardData(chest)) {
        if (reward.RewardType != RewardType::SomeBooster) {
            rewards.push_back(QueueEntry(reward.RewardType, reward.Count, settings.PackCode));
            continue;
        }
        // The draw leaves the pack code unset, so it is added here. The loop works on a copy of
        // each entry for that reason.
        for (GlobalRewardData booster : GetRandomBoosters(reward.Count, settings.BoostersChances)) {
            booster.SetCardPackCode(settings.PackCode);
            rewards.push_back(booster);
        }
    }
    return rewards;
}

std::vector<GlobalRewardData> ChestsManager::GetRandomBoosters(int count, const std::vector<float>& chances) {
    std::vector<GlobalRewardData> boosters;
    const bool arrows = IsSpellAvailable(MortalEntityType::ArrowsHeilSpell);
    const bool rage = IsSpellAvailable(MortalEntityType::RageSpell);
    for (int n = 0; n < count; ++n) {
        int index = chances.empty() ? 0 : ArrayExtension::GetRandomIndexByArrayChances(std::span<const float>(chances));
        // Three kinds only, whatever length the weights have.
        index = std::clamp(index, 0, 2);
        // A draw beyond what is unlocked drops to the highest open kind, which thereby takes over
        // the weight of the locked ones. With arrows open and rage locked, a drawn 2 becomes 1.
        // With arrows locked every draw becomes 0, even if rage is open.
        if (!arrows) {
            index = std::min(index, 0);
        } else if (!rage) {
            index = std::min(index, 1);
        }
        // Relies on the three booster values following one another in RewardType from
        // BoosterMeteor on; reordering that enum would change what is paid.
        const auto type = static_cast<RewardType>(static_cast<int>(RewardType::BoosterMeteor) + index);
        const auto same = std::find_if(boosters.begin(), boosters.end(),
                                       [type](const GlobalRewardData& entry) { return entry.RewardType == type; });
        // Repeats raise the count of the existing entry: drawing 0, 2, 0 gives two entries, the
        // first with count 2 and the second with count 1.
        if (same != boosters.end()) {
            same->Count += 1;
        } else {
            boosters.push_back(QueueEntry(type, 1, -1));
        }
    }
    return boosters;
}

std::vector<GlobalRewardData> ChestsManager::GetRandomBoosters(int count) {
    return GetRandomBoosters(count, EVEN_BOOSTER_CHANCES);
}

}  // namespace Vantu::Managers
