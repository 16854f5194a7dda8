/*
 * Builds the list of loot lines from the wallet's in-level rewards. InitItems sets the place and
 * header, returns the old lines to the pool, and only then takes and fills new ones. The lines are
 * kept as Refs, so code that walks them has to expect one that is gone.
 */
#include "battle/screens/finish/RewardsContainer.h"

#include "battle/screens/DefeatUI.h"
#include "battle/screens/finish/RewardsItem.h"
#include "battle/screens/finish/RewardsItemWide.h"
#include "core/app/IGameService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/services/pools/IPoolService.h"
#include "core/services/ui/IUIController.h"

#include <engine/core/Transform.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <string>
#include <utility>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {
namespace {

constexpr const char* VICTORY_HEADER = "FinishUI/Victory/YourLootText";
constexpr const char* DEFEAT_HEADER = "FinishUI/Defeat/TotalText";

/// Bricks, coins and packs lead the list; every other kind follows.
int OrderKey(RewardType type) {
    // Kinds that share key 9 keep the wallet's order among themselves, because CreateItems uses a
    // stable sort.
    switch (type) {
        case RewardType::Bricks: return 0;
        case RewardType::Coins: return 1;
        case RewardType::CardsPack: return 2;
        default: return 9;
    }
}

// Boosters and card packs share a single wide line instead of having one each.
bool IsFolded(RewardType type) { return type == RewardType::SomeBooster || type == RewardType::CardsPack; }

}  // namespace

VANTU_DEFINE_FIELDS(RewardsContainer, UIElement, _holder, _header, _victoryPosition, _defeatPosition)

bool RewardsContainer::TryShow() const {
    IWalletService* wallet = Services::Wallet();
    if (wallet == nullptr) return false;
    const auto& rewards = wallet->InLevelRewards();
    // An entry with a count of 0 does not count as loot, matching the lines CreateItems skips.
    return std::any_of(rewards.begin(), rewards.end(), [](const auto& reward) { return reward.second != 0; });
}

void RewardsContainer::InitItems() {
    PlaceAndHead();
    ClearItems(true);
    CreateItems();
    // Comes last because it needs the lines to exist and to be placed under their holder.
    MovePackLineLast();
}

void RewardsContainer::PlaceAndHead() {
    IUIController* ui = Services::UI();
    // The position follows the screen being shown, while the header below follows the game's
    // result; the two are decided separately.
    const bool defeatScreen = ui != nullptr && ui->IsScreen<DefeatUI>();
    const Vector3& position = defeatScreen ? _defeatPosition : _victoryPosition;
    if (::RectTransform* rect = RectTransform()) rect->SetAnchoredPosition(Vector2{position.x, position.y});

    IGameService* game = Services::Game();
    const bool victory = game != nullptr && game->IsVictory();
    std::string text;
    if (ILocalisationService* localisation = Services::Localisation()) {
        localisation->TryGetLocalizedValue(victory ? VICTORY_HEADER : DEFEAT_HEADER, text);
    }
    // Without a translated text the header keeps what it already shows.
    if (::Text* header = _header.Get(); header != nullptr && !text.empty()) header->SetText(text);
}

void RewardsContainer::CreateItems() {
    IWalletService* wallet = Services::Wallet();
    IPoolService* pools = Services::Pools();
    if (wallet == nullptr || pools == nullptr) return;

    // Sorting works on a copy, so the wallet's own rewards are not reordered.
    std::vector<std::pair<RewardType, int>> rewards(wallet->InLevelRewards().begin(),
                                                    wallet->InLevelRewards().end());
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto& a, const auto& b) { return OrderKey(a.first) < OrderKey(b.first); });

    ::RectTransform* holder = _holder.Get();
    bool hasWideLine = false;
    for (const auto& [type, count] : rewards) {
        if (count == 0) continue;
        RewardsItem* item = nullptr;
        if (IsFolded(type)) {
            // Packs sort ahead of boosters, so when both were earned the wide line is set up with
            // the packs. Coins 50, boosters 1 and packs 2 give a coin line and one wide line for
            // the 2 packs.
            if (hasWideLine) continue;
            hasWideLine = true;
            item = pools->TakeElement<RewardsItemWide>();
        } else {
            item = pools->TakeElement<RewardsItem>();
        }
        if (item == nullptr) continue;
        item->Init(type, count, true);
        if (holder != nullptr) item->transform()->SetParent(holder, false);
        items.emplace_back(item);
    }
}

// Changes only the order on the screen; `items` keeps its sorted order, and GetItems returns the
// lines in that order. There is at most one wide line, so the search can stop at the first match.
void RewardsContainer::MovePackLineLast() {
    for (const Ref<RewardsItem>& item : items) {
        RewardsItem* live = item.Get();
        if (live != nullptr && live->GetRewardType() == RewardType::CardsPack) {
            live->transform()->SetAsLastSibling();
            return;
        }
    }
}

// With false the lines are only forgotten, not returned to the pool.
void RewardsContainer::ClearItems(bool desposeCards) {
    if (desposeCards) {
        for (const Ref<RewardsItem>& item : items) {
            if (RewardsItem* live = item.Get()) live->ReturnToPool();
        }
    }
    items.clear();
}

// Skips lines that no longer exist. The pointers are meant for use at once; code that waits, such
// as the delayed flights of the finish screen, wraps them in a Ref.
std::vector<RewardsItem*> RewardsContainer::GetItems() const {
    std::vector<RewardsItem*> live;
    for (const Ref<RewardsItem>& item : items) {
        if (RewardsItem* alive = item.Get()) live.push_back(alive);
    }
    return live;
}

}  // namespace Vantu::UI
