// The invasions manager's start-up, events, raid lists, revenge and shields.
// The daily roll is in InvasionsRoll.cpp, the raid-points bar in InvasionsBar.cpp.

#include "core/managers/InvasionsManager.h"

#include "core/app/IGameService.h"
#include "core/app/ILocationsService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/app/TimesManager.h"
#include "core/config/Configs.h"
#include "core/events/ServicesEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/AvatarsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/StatisticManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/Storages.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/BuildingSequence.h"
#include "meta/castle/CastlesManager.h"
#include "meta/castle/InvasionsState.h"
#include "meta/castle/ShieldPresentationsContainer.h"
#include "meta/config/InvasionsConfig.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <array>

namespace Vantu::Managers {

namespace InvasionsState {

// Holds the revenge being fought, the enemy's shield and the shields not yet shown, apart from the
// record that Save() writes.
RunState& Run() {
    static StaticSlot<RunState> slot("InvasionsManager");
    return *slot;
}

const InvasionsConfig* Config() { return Configs::Get<InvasionsConfig>(); }

// Without a config the maximum is 0, which makes IsInvasionsStarted false and so switches raids
// off even if the save says they have started.
int MaxInvasionsCount() {
    const InvasionsConfig* config = Config();
    return config != nullptr ? config->MaxInvasionsCount : 0;
}

// Callers change the record in place through this reference; a change is written out only when
// Save() follows.
InvasionsStorage::InvasionsData& Data() { return InvasionsStorage::Data(); }
void Save() { Storages::Save<InvasionsStorage>(); }
std::int64_t Now() { return TimesManager::TotalSecondsNow(); }

}  // namespace InvasionsState

namespace {

using namespace InvasionsState;

// Both values are zero-based. The castle index is compared for equality when the first raids are
// forced, but as a lower bound when the enemy's shield is rolled.
constexpr int FIRST_RAIDED_CASTLE = 2;
constexpr int FORCED_ROLL_LEVEL_IN_LOCATION = 1;

StaticSlot<InvasionsManager::Queries> g_queries("InvasionsManager.queries");

// Returns copies in the order of the saved list. Changing a raid in the result leaves the save
// untouched; edits have to go through Data() or GetInvasions().
template <class Keep>
std::vector<InvasionData> Filter(Keep keep) {
    std::vector<InvasionData> raids;
    for (const InvasionData& raid : Data().Invasions) {
        if (keep(raid.InvasionState)) raids.push_back(raid);
    }
    return raids;
}

// This test and the list filters compare states by their order, so reordering the values of
// InvasionState would change which raids each list returns.
bool Shown(InvasionState state) { return state > InvasionState::Ready; }

// The chance of a shielded enemy castle by the session's shield streak.
float ShieldChance(int streak) {
    constexpr std::array<float, 5> BY_STREAK{0.0f, 0.01f, 0.05f, 0.08f, 0.1f};
    // A streak of 3 gives 0.08. A streak of 5 or more falls through to 0.15, and so does a
    // negative one, since it fails the range check.
    if (streak >= 0 && streak < static_cast<int>(BY_STREAK.size())) return BY_STREAK[static_cast<std::size_t>(streak)];
    return 0.15f;
}

// The raids screen replaces whatever screen was current; without a UI (or
// without the screen in it) the raids wait for a later menu.
bool OpenInvasionsScreen() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return false;
    ui->ChangeScreen(PanelKind::CastleInvasions, true);
    // Asks the UI which screen is up instead of assuming the change worked, so callers get true
    // only when the raids screen is there.
    return ui->IsScreen(PanelKind::CastleInvasions);
}

}  // namespace

InvasionsManager::Queries& InvasionsManager::GetQueries() { return *g_queries; }

void InvasionsManager::Init() {
    SubscribeOnce(ServicesEvents::OnInit, STATIC_HANDLER(InvasionsManager::OnInit));
    SubscribeOnce(ServicesEvents::OnNextLevelLoaded, STATIC_HANDLER(InvasionsManager::OnNextLevelLoaded));
    // Also run directly, so the shield and the raids are set up without waiting for the event.
    OnInit();
}

void InvasionsManager::OnInit() {
    OnInitShields();
    UpdateInvasions(false);
}

void InvasionsManager::OnNextLevelLoaded() {
    // A revenge is settled when the next level loads, whether it was won or lost; FinishRevenge
    // tells the two apart by the last game's result.
    if (Run().isRevengeInProgress) FinishRevenge();
}

// ---- raids and their lists ----------------------------------------------------------

bool InvasionsManager::IsInvasionsStarted() { return Data().InvasionsStarted && MaxInvasionsCount() > 0; }

// The live list, not a copy: edits change the saved record in memory and still need a save.
std::vector<InvasionData>& InvasionsManager::GetInvasions() { return Data().Invasions; }

std::vector<InvasionData> InvasionsManager::GetShowedInvasions() { return Filter(Shown); }

std::vector<InvasionData> InvasionsManager::GetNotShowedInvasions() {
    return Filter([](InvasionState s) { return s < InvasionState::Presented; });
}

std::vector<InvasionData> InvasionsManager::GetNotRevengedInvasions() {
    return Filter([](InvasionState s) { return Shown(s) && s < InvasionState::RevengedNew; });
}

std::vector<InvasionData> InvasionsManager::GetRevengedInvasions() {
    return Filter([](InvasionState s) { return Shown(s) && s > InvasionState::Showed; });
}

// A won revenge passes through two states: FinishRevenge sets RevengedNew, then
// RevengedNowPresented moves it to Revenged, where GetNotCollectedInvasions picks it up.
std::vector<InvasionData> InvasionsManager::GetRevengedNowInvasions() {
    return Filter([](InvasionState s) { return s == InvasionState::RevengedNew; });
}

std::vector<InvasionData> InvasionsManager::GetNotCollectedInvasions() {
    return Filter([](InvasionState s) { return s == InvasionState::Revenged; });
}

bool InvasionsManager::HasShowedInvasions() { return !GetShowedInvasions().empty(); }
bool InvasionsManager::HasNotShowedInvasions() { return !GetNotShowedInvasions().empty(); }
bool InvasionsManager::HasRevengedNowInvasion() { return !GetRevengedNowInvasions().empty(); }
bool InvasionsManager::HasNotCollectedInvasion() { return !GetNotCollectedInvasions().empty(); }

void InvasionsManager::NewInvasionsPresented() {
    for (InvasionData& raid : Data().Invasions) {
        // Only raids below Presented move up, so one already showed or revenged does not fall back
        // to an earlier state.
        if (raid.InvasionState < InvasionState::Presented) raid.InvasionState = InvasionState::Presented;
    }
    Save();
}

void InvasionsManager::RevengedNowPresented() {
    for (InvasionData& raid : Data().Invasions) {
        if (raid.InvasionState == InvasionState::RevengedNew) raid.InvasionState = InvasionState::Revenged;
    }
    Save();
}

bool InvasionsManager::TryShowInvasionsScreen() {
    ILocationsService* locations = Services::Locations();
    // The first raids come when the third castle's second level is reached.
    if (!IsInvasionsStarted() && CastlesManager::GetCurrentCastleIndex() == FIRST_RAIDED_CASTLE &&
        locations != nullptr && locations->GetCurrentLevelIndexInLocation() == FORCED_ROLL_LEVEL_IN_LOCATION) {
        // Done before the lists are checked, so raids added by this roll can open the screen in
        // the same call. Once raids count as started, this branch is not taken again.
        UpdateInvasions(true);
    }
    // A raid just revenged opens the screen as well, even when there are no new raids.
    if (!HasNotShowedInvasions() && !HasRevengedNowInvasion()) return false;
    return OpenInvasionsScreen();
}

int InvasionsManager::GetPointsRewardCount(const InvasionData& invasion) {
    const InvasionsConfig* config = Config();
    if (config == nullptr) return 0;
    // Any result other than Succeeded, ShieldBroke included, is paid as a failed raid. The revenge
    // cost and the reward factor split the same way.
    return invasion.InvadeResult == InvadeResult::Succeeded ? config->PointsRewardForSucceed
                                                            : config->PointsRewardForFailed;
}

// ---- revenge ----------------------------------------------------------------------

void InvasionsManager::StartRevenge(const InvasionData& invasionData, bool free) {
    IGameService* game = Services::Game();
    IWalletService* wallet = Services::Wallet();
    // Without a game to start the battle the coins stay where they are.
    if (game == nullptr) return;
    const int cost = GetRevengeCost(invasionData);
    if (!free) {
        // A missing wallet counts as 0 coins, so a revenge with a positive price is refused, while
        // a free one goes ahead.
        const int coins = wallet != nullptr ? wallet->GetWallet(WalletType::Coins, false) : 0;
        if (coins < cost) return;
    }
    RunState& run = Run();
    // A copy of the raid, so later changes to the saved list do not alter the revenge being
    // fought. It is set before the battle starts, so the revenge getters already answer while
    // StartRevengeBattle runs.
    run.currentRevenge = invasionData;
    run.isRevengeInProgress = true;
    if (!free && wallet != nullptr) {
        // The price is paid as a negative amount, and only after every check that could still turn
        // the revenge down.
        wallet->AddWallet(WalletType::Coins, CurrencyFlowReason::Silent, CurrencyFlowPlace::Invasion, -cost, false);
    }
    game->StartRevengeBattle(AvatarsManager::GetAvatarBySeed(invasionData.InvaderAvatarSeed));
}

int InvasionsManager::GetRevengeCost(const InvasionData& invasion) {
    const InvasionsConfig* config = Config();
    if (config == nullptr) return 0;
    return invasion.InvadeResult == InvadeResult::Succeeded ? config->RevengeSucceedCost : config->RevengeFailCost;
}

int InvasionsManager::GetCurrentRevengeCost() {
    const RunState& run = Run();
    return run.currentRevenge ? GetRevengeCost(*run.currentRevenge) : 0;
}

float InvasionsManager::GetCurrentRevengeRewardFactor() {
    const InvasionsConfig* config = Config();
    const RunState& run = Run();
    // Outside a revenge nothing is multiplied.
    if (config == nullptr || !run.currentRevenge) return 1.0f;
    return run.currentRevenge->InvadeResult == InvadeResult::Succeeded ? config->RevengeSucceedFactor
                                                                       : config->RevengeFailFactor;
}

bool InvasionsManager::IsRevengeInProgress() { return Run().isRevengeInProgress; }

// The pointer leads into the run state and is good only until FinishRevenge resets the revenge or
// StartRevenge replaces it; callers should not hold on to it.
const InvasionData* InvasionsManager::GetCurrentRevenge() {
    const RunState& run = Run();
    return run.currentRevenge ? &*run.currentRevenge : nullptr;
}

void InvasionsManager::FinishRevenge() {
    RunState& run = Run();
    run.isRevengeInProgress = false;
    IGameService* game = Services::Game();
    // Only a victory changes the raid. After a loss, or without a game service, it keeps its
    // state, so a raid not yet revenged can still be revenged.
    if (run.currentRevenge && game != nullptr && game->LastGameOverResult() == GameOverResult::Victory) {
        const int seed = run.currentRevenge->InvaderAvatarSeed;
        for (InvasionData& raid : Data().Invasions) {
            // Every saved raid with this seed is marked, since the seed is what identifies the
            // raider.
            if (raid.InvaderAvatarSeed == seed) raid.InvasionState = InvasionState::RevengedNew;
        }
    }
    // Cleared only after the loop has used its seed. From here on the current cost is 0 and the
    // reward factor is 1 again.
    run.currentRevenge.reset();
    Save();
}

// ---- shields ----------------------------------------------------------------------

int InvasionsManager::GetCurrentShieldsCount() { return Data().ShildsCount; }
bool InvasionsManager::HasShields() { return GetCurrentShieldsCount() > 0; }
bool InvasionsManager::IsMaxShieldsCount() { return GetCurrentShieldsCount() >= MAX_SHIELDS_COUNT; }

void InvasionsManager::AddShield() {
    // At the maximum nothing is added, not even to the new shields, so a shield that was not
    // granted is not shown either.
    if (IsMaxShieldsCount()) return;
    // Two counts go up: this one is for shields still to be shown and is cleared by
    // AllShieldsShowed, the other is the saved number held.
    ++Run().newShieldsCount;
    ++Data().ShildsCount;
    Save();
}

// Changes the record in memory only; unlike AddShield, it leaves saving to the caller.
void InvasionsManager::RemoveShield() {
    // Never below none: a shield that is not held cannot break.
    if (Data().ShildsCount > 0) --Data().ShildsCount;
}

int InvasionsManager::GetNewShieldsCount() { return Run().newShieldsCount; }
bool InvasionsManager::HasNewShields() { return GetNewShieldsCount() > 0; }

bool InvasionsManager::TryShowNewShieldsPopup() {
    if (!HasNewShields()) return false;
    // STAND-IN: raid screens (no shields popup yet: the new shields grow on
    // the menu castle at once and count as shown)
    if (BuildingMeta::BuildingSequence* sequence = BuildingMeta::BuildingSequence::Instance()) {
        BuildingMeta::BuildHub* hub = sequence->GetActiveCastle();
        if (Entities::ShieldPresentationsContainer* shields = hub != nullptr ? hub->GetShieldPresentationsContainer() : nullptr) {
            for (int i = 0; i < GetNewShieldsCount(); ++i) shields->ShowShield();
        }
    }
    AllShieldsShowed();
    return false;
}

void InvasionsManager::AllShieldsShowed() { Run().newShieldsCount = 0; }

// STAND-IN: raid screens (no shields popup yet: the broken-shield popup is only counted)
void InvasionsManager::ShowShieldBrokenPopup() { ++Run().shieldBrokenPopups; }
int InvasionsManager::ShieldBrokenPopupsShown() { return Run().shieldBrokenPopups; }

bool InvasionsManager::IsBotHasShield() { return Run().botHasShield; }

void InvasionsManager::OnInitShields() {
    // Until start-up is reported complete, or while no query is set, the enemy gets no shield.
    // Each later OnInit rolls again.
    const bool startedUp = g_queries->ManagersInitCompleted != nullptr && g_queries->ManagersInitCompleted();
    const float chance = ShieldChance(StatisticManager::GetUserSessionShieldsStreak());
    // The random draw comes last, so it happens only when every other condition holds. With a
    // streak of 0 the chance is 0, and a draw from 0 upwards is never below it.
    Run().botHasShield = startedUp && CastlesManager::GetCurrentCastleIndex() >= FIRST_RAIDED_CASTLE &&
                         IsInvasionsStarted() && !LevelsManager::IsExtraEasyBotLevel() && Random::value() < chance;
}

// Sets the flag alone and leaves the stored raid as it is. With the flag on but no raid stored,
// FinishRevenge marks nothing and just clears the flag and saves.
void InvasionsManager::SetRevengeInProgress(bool inProgress) { Run().isRevengeInProgress = inProgress; }
void InvasionsManager::SetBotHasShield(bool hasShield) { Run().botHasShield = hasShield; }

}  // namespace Vantu::Managers
