/*
 * Tracks how far the current castle is built and what building it costs. The castles config gives
 * the record for a castle index, the save gives the bricks spent so far, and the build hub of the
 * current location gives the weights that split the cost over the parts. Progress and part indexes
 * are worked out from these on each call, so no cached value needs refreshing after a change.
 * SpendBricks updates the save first and the wallet second.
 */
#include "meta/castle/CastlesManager.h"

#include "core/app/ILocationsService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/storage/CastleSaves.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "meta/config/InvasionsConfig.h"

#include <engine/math/Mathf.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>

namespace Vantu::Managers {
namespace {

// One static default record, so that functions returning a reference have something lasting to
// refer to when the config has no castle.
const Configs::CastleData& NoCastle() {
    static const Configs::CastleData none;
    return none;
}

}  // namespace

void CastlesManager::Init() {}

int CastlesManager::GetCurrentCastleIndex() { return CastleSaves::CurrentIndex(); }

bool CastlesManager::IsFirstCastle() { return CastlesStorage::Data().CastleSaves.size() <= 1; }

// Throws on a bad index instead of handing out a substitute, because callers write through the
// reference and the change would be lost.
CastlesManager::CastleSave& CastlesManager::GetCastleSave(int index) {
    auto& saves = CastlesStorage::Data().CastleSaves;
    if (index < 0 || index >= static_cast<int>(saves.size()))
        throw std::out_of_range("CastlesManager: no castle save " + std::to_string(index));
    return saves[static_cast<std::size_t>(index)];
}

CastlesManager::CastleSave& CastlesManager::GetCurrentCastleSave() { return GetCastleSave(GetCurrentCastleIndex()); }

const Configs::CastleData& CastlesManager::GetCastleData(int index) {
    const Configs::CastlesConfig* config = Configs::Get<Configs::CastlesConfig>();
    if (config == nullptr) return NoCastle();
    const auto& tutorial = config->TutorialCastleDatas;
    const auto& loop = config->LoopCastleDatas;
    const int tutorialCount = static_cast<int>(tutorial.size());
    if (index >= 0 && index < tutorialCount) return tutorial[static_cast<std::size_t>(index)];
    if (index < 0 || loop.empty()) {
        Debug::LogError("CastlesManager: the castles config has no record for castle " + std::to_string(index));
        return NoCastle();
    }
    // Beyond the tutorial castles the loop list repeats without end: with 3 tutorial and 4 loop
    // castles, index 8 gives (8 - 3) % 4, the loop record 1.
    return loop[static_cast<std::size_t>((index - tutorialCount) % static_cast<int>(loop.size()))];
}

const Configs::CastleData& CastlesManager::GetCurrentCastleData() { return GetCastleData(GetCurrentCastleIndex()); }

const Configs::CastleData& CastlesManager::GetNextCastleData() { return GetCastleData(GetCurrentCastleIndex() + 1); }

int CastlesManager::GetCurrentCastleBricksCost() { return GetCurrentCastleData().BricksCost; }

const CastlesManager::BuildHub* CastlesManager::GetCurrentBuildHub() {
    ILocationsService* locations = Services::Locations();
    return locations == nullptr ? nullptr : BuildHub::OfLocation(locations->GetCurrentLocationSettings());
}

float CastlesManager::GetCurrentBuildPartsWeightSum() {
    const BuildHub* hub = GetCurrentBuildHub();
    float sum = 0.0f;
    if (hub != nullptr)
        for (const BuildPartWeight& part : hub->BuildParts) sum += part.Weight;
    return sum;
}

// A part costs its share of the weights: weight 2 of 8 in a castle of 100 bricks costs 25. Each
// part is rounded on its own, so the parts need not add up to the castle's cost; three equal parts
// of 100 cost 33 each, 99 together.
int CastlesManager::GetCurrentBuildPartCost(const BuildPartWeight& buildPart) {
    const float weightSum = GetCurrentBuildPartsWeightSum();
    // A template without weights is a data error; dividing by it would give
    // an infinite cost that no integer holds.
    if (!(weightSum > 0.0f)) return 0;
    const float bricksCost = static_cast<float>(GetCurrentCastleBricksCost());
    return Mathf::RoundToInt(buildPart.Weight / weightSum * bricksCost);
}

float CastlesManager::GetCurrentBuildPartsCostSum() {
    const BuildHub* hub = GetCurrentBuildHub();
    float sum = 0.0f;
    if (hub != nullptr)
        for (const BuildPartWeight& part : hub->BuildParts) sum += static_cast<float>(GetCurrentBuildPartCost(part));
    return sum;
}

// Progress from 0 to 1 as if the extra bricks, which may be negative, were already spent: 30 spent
// plus 20 extra of 200 gives 0.25. The sum is made in a wider type so that it cannot overflow.
float CastlesManager::GetCastleBuildProgress(int additiveBricks) {
    const int bricksCost = GetCurrentCastleBricksCost();
    if (bricksCost == 0) return 0.0f;
    const long long built = static_cast<long long>(GetCurrentCastleSave().SpendedBricksCount) + additiveBricks;
    const float x = static_cast<float>(built) / static_cast<float>(bricksCost);
    return x < 0.0f ? 0.0f : std::min(x, 1.0f);
}

namespace {

// The current castle's parts, in build order, that the spent bricks cover;
// a part whose cost the bricks just reach counts as covered when
// `exactCovers`.
int PartsCovered(bool exactCovers) {
    using BuildHub = CastlesManager::BuildHub;
    using BuildPartWeight = CastlesManager::BuildPartWeight;
    const BuildHub* hub = CastlesManager::GetCurrentBuildHub();
    if (hub == nullptr) return 0;
    int remaining = CastlesManager::GetCurrentCastleSave().SpendedBricksCount;
    int index = 0;
    for (const BuildPartWeight& part : hub->BuildParts) {
        const int cost = CastlesManager::GetCurrentBuildPartCost(part);
        // With part costs 10, 20 and 30 and 30 bricks spent, the exact mode covers two parts and
        // returns 2, the next one to build. The other mode stops at the second part and returns 1,
        // the one just finished. When all parts are covered the result equals the number of parts,
        // so check it before using it as an index.
        if (exactCovers ? cost > remaining : remaining <= cost) break;
        remaining -= cost;
        ++index;
    }
    return index;
}

}  // namespace

int CastlesManager::GetCurrentCastleBuildingIndex() { return PartsCovered(true); }

int CastlesManager::GetCurrentCastlePartId() { return PartsCovered(false); }

// A positive count builds and also clears the invasion damage; a negative one takes bricks out.
// Zero changes neither the attempts nor the damage flag.
void CastlesManager::SpendBricks(int bricksCount, bool countsAttempt) {
    CastleSave& save = GetCurrentCastleSave();
    const int before = save.SpendedBricksCount;
    if (bricksCount > 0) {
        if (countsAttempt) ++save.BuildAttempts;
        save.IsDamagedByInvasion = false;
    }
    // At least one brick stays in the castle: with 5 spent and 10 to take out, the count stops at
    // 1 and the wallet gets back 4, not 10.
    const long long after = std::clamp<long long>(static_cast<long long>(before) + bricksCount, 1, INT_MAX);
    save.SpendedBricksCount = static_cast<int>(after);
    Storages::Save<CastlesStorage>();

    // The wallet pays what went into the castle; taking bricks out returns
    // only what the castle gave up, so clamping at 1 spent brick never makes
    // bricks out of nothing. Raising a fresh castle to its first brick costs
    // the wallet nothing.
    const int walletChange = bricksCount >= 0 ? -bricksCount : static_cast<int>(before - after);
    if (IWalletService* wallet = Services::Wallet())
        wallet->AddWallet(WalletType::Bricks, CurrencyFlowReason::Progression, CurrencyFlowPlace::BuildingPhase,
                          walletChange, false);
}

void CastlesManager::SetIsDamagedByInvasion(bool isDamaged) {
    GetCurrentCastleSave().IsDamagedByInvasion = isDamaged;
    Storages::Save<CastlesStorage>();
}

// With invasions switched off in the config the answer is false, even though the save may still
// carry the mark.
bool CastlesManager::IsDamagedByInvasion() {
    const InvasionsConfig* invasions = Configs::Get<InvasionsConfig>();
    if (invasions == nullptr || invasions->MaxInvasionsCount <= 0) return false;
    return GetCurrentCastleSave().IsDamagedByInvasion;
}

void CastlesManager::CreateCastleSave(int dataIndex) { CastleSaves::Create(dataIndex); }

void CastlesManager::CreateNextCastleSave() { CastleSaves::CreateNext(); }

int CastlesManager::GetCurrentBuildPartReward(const BuildHub& buildHub, int partId) {
    const Configs::CastlesConfig* config = Configs::Get<Configs::CastlesConfig>();
    if (config == nullptr) return 0;
    // Part ids count from zero. In a hub of 5 parts, with 10 per part and 50 per castle, part 4
    // pays 60 and the others 10.
    const bool lastPart = partId + 1 == static_cast<int>(buildHub.BuildParts.size());
    return config->RewardByPartCompleted + (lastPart ? config->RewardByCastleCompleted : 0);
}

}  // namespace Vantu::Managers
