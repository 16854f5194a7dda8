/*
 * Turns damage on towers the player does not hold into bricks, and bricks into filled loot bars
 * with rewards. A damage event passes the filters in OnMortalEntityDamageReceived, is scaled in
 * EarnBricks and added to the stage total; when that total reaches the league's bar size while the
 * looting screen shows, the next bar is drawn. Run state lives in one static slot that OnInit
 * replaces, while the index of the current bar is kept in GameStorage. Init has to run first,
 * since it subscribes the handlers that drive all this.
 */
#include "core/managers/CastleLootingManager.h"

#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/LevelsManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/GameStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "entities/mortal/Tower.h"
#include "meta/castle/CastlesManager.h"
#include "meta/config/CastleLootingConfig.h"
#include "meta/config/LeaderboardConfig.h"
#include "meta/economy/LeaderboardManager.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <utility>

namespace Vantu::Managers {

using Configs::CastleLootBarData;
using Configs::CastleLootingConfig;
using Configs::CastleLootRewardInfo;

namespace {

// The values of one game, reset by OnInit. The total in earnedBricks grows for the whole game,
// while earnedBricksOnStage goes back to zero when looting starts and loses one bar's worth for
// each bar filled.
struct LootingState {
    float earnedBricks = 0.0f;
    float earnedBricksOnStage = 0.0f;
    float bricksMultiplier = 1.0f;
    // Stays true once looting has begun, until the next OnInit; castleLootingInProgress is the
    // flag that drops when looting finishes.
    bool castleLootingStarted = false;
    bool castleLootingInProgress = false;
    int lastFilledLootbarsCount = 0;
    // Goes up with every new bar and selects the entry of a reward's LootBarChances.
    int lootBarStreakIndex = 0;
    bool isFirstLootBar = true;
    float remoteBricksMultiplier = 1.0f;
    // Names already chosen for a bar, which CheckCustomReward then refuses for the rest of the
    // game. Shields are never entered here.
    std::vector<std::string> rewardedCustomRewardNames;
    std::vector<CastleLootRewardInfo> customRewards;
    bool customRewardsCollected = false;
    bool hasCurrentLootData = false;
    CastleLootBarData currentLootData;
};

StaticSlot<LootingState> g_state("CastleLootingManager");
StaticSlot<CastleLootingManager::Queries> g_queries("CastleLootingManager.queries");

const CastleLootingConfig* Config() { return Configs::Get<CastleLootingConfig>(); }

// The reward catalogue's entries a bar may carry at most one of.
bool IsCustomReward(RewardType type) {
    return type == RewardType::CardsPack || type == RewardType::Shield || type == RewardType::SomeBooster;
}

// The flag is set only once the config has been found, so a call made too early does nothing and a
// later one can still fill the list.
void CollectCustomRewards() {
    LootingState& state = *g_state;
    if (state.customRewardsCollected) return;
    const CastleLootingConfig* config = Config();
    if (config == nullptr) return;
    state.customRewardsCollected = true;
    for (const CastleLootRewardInfo& reward : config->Rewards) {
        if (IsCustomReward(reward.RewardType)) state.customRewards.push_back(reward);
    }
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsLootingScreenCurrent() {
    IUIController* ui = Services::UI();
    return ui != nullptr && ui->IsScreen(PanelKind::CastleLooting);
}

// The remote service's variables come first, then those registered directly in Services; without
// either the multiplier is a neutral 1.
float RemoteBricksMultiplier() {
    Remote::RemoteVariables* variables = nullptr;
    if (IRemoteService* remote = Services::Remote()) variables = remote->RemoteVariables();
    if (variables == nullptr) variables = Services::RemoteVariables();
    if (variables == nullptr) return 1.0f;
    return variables->GetFloatValue(Remote::RemoteVariables::RemoteFloatValue::BricksByCastleMultiplier, 1.0f);
}

// A query nobody has set answers with the fallback, so the looting code works without the systems
// behind the queries: the win streak counts as 0 and invasions as not started.
template <class R>
R Ask(R (*query)(), R fallback) {
    return query != nullptr ? query() : fallback;
}

// Whether a bar holds a reward of that name.
bool HoldsReward(const CastleLootBarData& bar, const std::string& name) {
    return std::any_of(bar.BarRewards.begin(), bar.BarRewards.end(), [&name](const CastleLootBarData::BarReward& r) {
        return CastleLootingConfig::GetRewardData(r).Name == name;
    });
}

// A bar is accepted when it holds every included name and none of the excluded ones. Two empty
// lists accept any bar.
bool Accepts(const CastleLootBarData& bar, const std::vector<std::string>& include,
             const std::vector<std::string>& exclude, bool firstLocation) {
    for (const std::string& name : include) {
        bool found = false;
        for (const CastleLootBarData::BarReward& reward : bar.BarRewards) {
            const CastleLootRewardInfo info = CastleLootingConfig::GetRewardData(reward);
            if (info.Name != name) continue;
            // The first location's card packs sit at a quarter of the bar.
            if (firstLocation && info.RewardType == RewardType::CardsPack &&
                (reward.Percentage < 0.24f || reward.Percentage > 0.26f)) {
                // The search goes on, because the same reward may sit on the bar a second time at
                // the right place. In the first location a card pack at 0.25 counts, one at 0.5
                // does not.
                continue;
            }
            found = true;
            break;
        }
        if (!found) return false;
    }
    return std::none_of(exclude.begin(), exclude.end(),
                        [&bar](const std::string& name) { return HoldsReward(bar, name); });
}

}  // namespace

CastleLootingManager::Queries& CastleLootingManager::GetQueries() { return *g_queries; }

void CastleLootingManager::Init() {
    const Handler<> onInit = STATIC_HANDLER(CastleLootingManager::OnInit);
    const Handler<Entities::MortalEntity*, float> onDamage =
        STATIC_HANDLER(CastleLootingManager::OnMortalEntityDamageReceived);
    const Handler<> onStarted = STATIC_HANDLER(CastleLootingManager::OnCastleLootingStarted);
    const Handler<int> onFinished = STATIC_HANDLER(CastleLootingManager::OnCastleLootingFinished);
    SubscribeOnce(ServicesEvents::OnInit, onInit);
    SubscribeOnce(GameEvents::OnMortalEntityDamageReceived, onDamage);
    SubscribeOnce(GameEvents::OnCastleLootingStarted, onStarted);
    SubscribeOnce(GameEvents::OnCastleLootingFinished, onFinished);
    CollectCustomRewards();
}

// Replaces the whole state, so a new field is reset here without further work unless it is carried
// over by hand like the custom rewards. The remote multiplier is read only now and holds until the
// next call.
void CastleLootingManager::OnInit() {
    CollectCustomRewards();
    // Each game starts from the defaults; the custom rewards are gathered once a run.
    LootingState fresh;
    // The list has to be moved out before the state is overwritten, or it would be lost while the
    // collected flag kept it from being gathered again.
    fresh.customRewards = std::move(g_state->customRewards);
    fresh.customRewardsCollected = g_state->customRewardsCollected;
    fresh.remoteBricksMultiplier = RemoteBricksMultiplier();
    *g_state = std::move(fresh);
}

// The bricks one point of damage is worth. With 50 reference bricks for 1000 reference health the
// rate is 0.05, so 200 damage earns 10 bricks before multipliers. A missing config or zero health
// gives 0, which also avoids the division.
float CastleLootingManager::BricksByHealth() {
    const CastleLootingConfig* config = Config();
    if (config == nullptr || config->ReferenceBrickBuildingHealth == 0) return 0.0f;
    return static_cast<float>(config->ReferenceBricks) / static_cast<float>(config->ReferenceBrickBuildingHealth);
}

float CastleLootingManager::GetBricksByHealth(float health) { return health * BricksByHealth(); }

void CastleLootingManager::OnMortalEntityDamageReceived(Entities::MortalEntity* entity, float damage) {
    if (entity == nullptr) return;
    if (ILocationsService* locations = Services::Locations(); locations != nullptr && locations->IsTutorialLevels()) {
        return;
    }
    if (IGameService* game = Services::Game(); game != nullptr && game->IsGameOver()) return;
    ArmyType side = ArmyType::Neutral;
    // Only an entity known to be the player's is turned away; one that reports no army goes on to
    // the type checks.
    if (entity->TryGetArmyType(side) && side == ArmyType::Player) return;
    if (entity->GetMortalEntityType() != MortalEntityType::Tower) return;
    // On journey levels a tower pays only if its subtype is Building.
    if (LevelsManager::IsJourneyLevel() && entity->GetMortalEntitySubType() != MortalEntityType::Building) return;
    // A captured neutral tower pays only while the looting screen shows.
    auto* tower = dynamic_cast<Entities::Tower*>(entity);
    if (tower != nullptr && tower->BlockEarnBricks && !IsLootingScreenCurrent()) return;
    EarnBricks(entity, damage * BricksByHealth());
}

void CastleLootingManager::EarnBricks(Entities::MortalEntity*, float bricks) {
    LootingState& state = *g_state;
    // The two multipliers exclude each other: once looting has started the looting multiplier
    // applies, before that the win streak one. The remote multiplier comes on top in both cases.
    if (state.castleLootingStarted) {
        bricks *= state.bricksMultiplier;
    } else if (const CastleLootingConfig* config = Config()) {
        // The castle index counts from zero and the config from one: index 2 is castle 3, which
        // qualifies when the start castle is 3.
        if (CastlesManager::GetCurrentCastleIndex() + 1 >= config->StartWinStreakBricksCastle &&
            Ask(g_queries->GetUserCurrentWinStreak, 0) >= config->UserWinStreakForMultiply) {
            bricks *= config->UserWinStreakBricksMultiplier;
        }
    }
    bricks *= state.remoteBricksMultiplier;
    state.earnedBricks += bricks;
    state.earnedBricksOnStage += bricks;
    const float barBricks = GetCurrentLootingBarBricks();
    // One bar per hit: an excess stays on the stage for the next hit, so the
    // screen sees every bar and each bar's rewards come once.
    if (state.earnedBricksOnStage >= barBricks) {
        // With a bar of 100, a stage total of 250 leaves 150 here, and the next hit takes off
        // another 100. The total wraps on any screen, but only the looting screen moves on to a
        // new bar.
        state.earnedBricksOnStage -= barBricks;
        if (IsLootingScreenCurrent()) IncreaseLootDataId();
    }
}

float CastleLootingManager::GetCurrentLootingBarBricks() {
    const LeaderboardConfig::League* league = LeaderboardManager::GetUserLeague(-1);
    return league != nullptr ? static_cast<float>(league->BasicLootBarBricks) : 0.0f;
}

// The result can exceed 1, because a hit takes off one bar at most: 150 bricks left on a bar of
// 100 give 1.5.
float CastleLootingManager::GetCurrentLootingStageProgress() {
    const float barBricks = GetCurrentLootingBarBricks();
    // A league without a bar size holds no progress rather than a division by zero.
    return barBricks > 0.0f ? g_state->earnedBricksOnStage / barBricks : 0.0f;
}

// The bar is drawn on first use and then kept, since drawing is random and a second draw could
// show other rewards. The reference points into the shared state, so its content changes with the
// next bar or the next OnInit; copy it to keep it.
const CastleLootBarData& CastleLootingManager::GetCurrentLootBarData() {
    LootingState& state = *g_state;
    if (!state.hasCurrentLootData) {
        state.currentLootData = GetLootData(GetCurrentLootDataId());
        state.hasCurrentLootData = true;
    }
    return state.currentLootData;
}

int CastleLootingManager::GetCurrentLootDataId() { return GameStorage::Data().CurrentLootingDataId; }

// The streak index rises before the draw, so the new bar is rolled with the chances of its own
// position. The new bar is also in place before the event is raised, and the filled count follows
// after it.
void CastleLootingManager::IncreaseLootDataId() {
    LootingState& state = *g_state;
    state.lootBarStreakIndex += 1;
    GameStorage::Data().CurrentLootingDataId += 1;
    Storages::Save<GameStorage>();
    state.currentLootData = GetLootData(GetCurrentLootDataId());
    state.hasCurrentLootData = true;
    if (IsLootingScreenCurrent()) {
        Raise(GameEvents::OnCastleLootingProgressPassed);
        state.lastFilledLootbarsCount += 1;
    }
}

// Not a plain lookup: a random draw can use up a custom reward and the first bar's extra, so call
// it once per bar. Indexes within the tutorial list return fixed bars and touch none of that
// state.
CastleLootBarData CastleLootingManager::GetLootData(int index) {
    LootingState& state = *g_state;
    const CastleLootingConfig* config = Config();
    if (config == nullptr) return {};
    if (index >= 0 && index < static_cast<int>(config->TutorialLootDatas.size())) {
        return config->TutorialLootDatas[static_cast<std::size_t>(index)];
    }
    std::vector<std::string> include;
    std::vector<std::string> exclude;
    // The first reward that passes is chosen and ends the loop. Rewards refused before it are
    // excluded from the bar; those after it go into neither list, so the drawn bar may hold them
    // by chance.
    for (const CastleLootRewardInfo& reward : state.customRewards) {
        if (!CheckCustomReward(reward)) {
            exclude.push_back(reward.Name);
            continue;
        }
        if (reward.RewardType == RewardType::Shield) {
            // A shield is not remembered: it may come again on a later bar.
            if (Ask(g_queries->IsInvasionsStarted, false) && !Ask(g_queries->IsMaxShieldsCount, false) &&
                Random::value() > 0.5f) {
                include.push_back(reward.Name);
                break;
            }
            exclude.push_back(reward.Name);
            continue;
        }
        // Refused before its name is recorded, so the booster can still come on a later bar.
        if (reward.RewardType == RewardType::SomeBooster && !Ask(g_queries->IsSomeSpellAvailable, false)) {
            exclude.push_back(reward.Name);
            continue;
        }
        include.push_back(reward.Name);
        state.rewardedCustomRewardNames.push_back(reward.Name);
        break;
    }
    CastleLootBarData bar;
    // When no bar fits, a random one is taken with both lists ignored, so the player gets a bar as
    // long as the config has random bars at all.
    if (!TryGetRandomLootData(include, exclude, bar)) {
        if (config->RandomLootDatas.empty()) return {};
        const int last = static_cast<int>(config->RandomLootDatas.size());
        bar = config->RandomLootDatas[static_cast<std::size_t>(Random::Range(0, last))];
    }
    // The first random bar of a game also carries the victory reward, at 5 percent of its length.
    // It is added to a copy, so the config's bar stays as it was.
    if (state.isFirstLootBar) {
        CastleLootBarData::BarReward victoryReward;
        victoryReward.Percentage = 0.05f;
        victoryReward.RewardId = config->DefaultVictoryRewardId;
        bar.BarRewards.push_back(victoryReward);
        state.isFirstLootBar = false;
    }
    return bar;
}

bool CastleLootingManager::CheckCustomReward(const CastleLootRewardInfo& customReward) {
    const LootingState& state = *g_state;
    if (Ask(g_queries->GetPlayerTier, 0) < customReward.TierForUnlock) return false;
    // Past the end of the list the last chance keeps applying: with chances 0.1, 0.3 and 1.0,
    // streak 1 rolls against 0.3 and streak 5 against 1.0. A reward without a list skips the roll.
    if (!customReward.LootBarChances.empty()) {
        const int last = static_cast<int>(customReward.LootBarChances.size()) - 1;
        const float chance = customReward.LootBarChances[static_cast<std::size_t>(std::min(state.lootBarStreakIndex, last))];
        // The strict comparison makes a chance of 0 fail on every roll.
        if (!(Random::value() < chance)) return false;
    }
    return !Contains(state.rewardedCustomRewardNames, customReward.Name);
}

// On failure the output may hold the last rejected draw, so it is to be used only when this
// returns true.
bool CastleLootingManager::TryGetRandomLootData(const std::vector<std::string>& includeRewardsNames,
                                                const std::vector<std::string>& excludeRewardsNames,
                                                CastleLootBarData& castleLootBarData) {
    const CastleLootingConfig* config = Config();
    if (config == nullptr || config->RandomLootDatas.empty()) return false;
    bool isEndOfLocation = false;
    ILocationsService* locations = Services::Locations();
    const bool firstLocation = locations != nullptr && locations->IsFirstLocation(isEndOfLocation);
    const int count = static_cast<int>(config->RandomLootDatas.size());
    // Bars are drawn with repetition, so the number of tries is bounded: 10 bars get 20 draws, or
    // 40 in the first location, where the card pack rule rejects more of them.
    const int draws = count * (firstLocation ? 4 : 2);
    for (int i = 0; i < draws; ++i) {
        castleLootBarData = config->RandomLootDatas[static_cast<std::size_t>(Random::Range(0, count))];
        if (Accepts(castleLootBarData, includeRewardsNames, excludeRewardsNames, firstLocation)) return true;
    }
    std::string message = "Can't find loot data with (";
    for (const std::string& name : includeRewardsNames) message += name + " ";
    message += ") and without (";
    for (const std::string& name : excludeRewardsNames) message += name + " ";
    message += ")";
    Debug::LogError(message);
    return false;
}

float CastleLootingManager::GetEarnedBricks() { return g_state->earnedBricks; }

bool CastleLootingManager::IsCastleLootingInProgress() { return g_state->castleLootingInProgress; }

void CastleLootingManager::SetCastleLootingInProgress(bool inProgress) { g_state->castleLootingInProgress = inProgress; }

int CastleLootingManager::GetLastLootingFilledBarsCount() { return g_state->lastFilledLootbarsCount; }

void CastleLootingManager::SetBricksMultiplier(float multiplier) { g_state->bricksMultiplier = multiplier; }

float CastleLootingManager::GetVictoryLootingTime() {
    const CastleLootingConfig* config = Config();
    return config != nullptr ? config->VictoryLootingTime : 3.0f;
}

// Bricks left over from the battle do not count towards the first looting bar, but they stay in
// the earned total.
void CastleLootingManager::OnCastleLootingStarted() {
    LootingState& state = *g_state;
    state.earnedBricksOnStage = 0.0f;
    state.castleLootingStarted = true;
    state.castleLootingInProgress = true;
}

void CastleLootingManager::OnCastleLootingFinished(int) { g_state->castleLootingInProgress = false; }

}  // namespace Vantu::Managers
