// The match: its opponent (avatar and cards), the no-ads offer before it and
// the match-making popup.

#include "battle/flow/GameService.h"

#include "battle/screens/MatchMakingUI.h"
#include "core/app/LevelSequence.h"
#include "core/app/Services.h"
#include "core/config/remote/IRemoteService.h"
#include "core/config/remote/NuboRemoteVariables.h"
#include "core/config/remote/RemoteVariables.h"
#include "core/config/Configs.h"
#include "core/managers/AvatarsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "core/managers/PurchasesManager.h"
#include "core/services/ads/AdsConfig.h"
#include "core/services/ui/IMenuPanelsUI.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/BotStorage.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/Storages.h"
#include "core/util/ArrayExtension.h"
#include "core/util/Debug.h"
#include "ui/framework/panels/PopupUI.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <algorithm>
#include <limits>

namespace Vantu {

using Managers::AvatarsManager;
using Managers::InventoryManager;

namespace {

/// The levels from which the opponent is no longer the tutorial bot.
constexpr int FIRST_STORY_OPPONENT_LEVEL = 3;

// The remote service's variables are asked first, and a NuboRemoteVariables object made on the
// spot is asked when they are missing. Both get the config's level as fallback.
int RemoteNoAdsOfferLevel() {
    const AdsConfig* config = Configs::Get<AdsConfig>();
    // Without the config there is no level to offer it from.
    const int fallback = config != nullptr ? config->NoAdsOfferLevel : std::numeric_limits<int>::max();
    using Key = Remote::RemoteVariables::RemoteIntValue;
    IRemoteService* remote = Services::Remote();
    // A missing service and a service without variables both give null here and take the same path
    // below.
    if (Remote::RemoteVariables* variables = remote != nullptr ? remote->RemoteVariables() : nullptr) {
        return variables->GetIntValue(Key::NoAdsOfferLevel, fallback);
    }
    Remote::NuboRemoteVariables sdkValues;
    return sdkValues.GetIntValue(Key::NoAdsOfferLevel, fallback);
}

bool Contains(const std::vector<MortalEntityType>& list, MortalEntityType type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

// ---- the opponent -------------------------------------------------------------------

EnemyAvatarInfo* GameService::GetEnemyAvatar() {
    // Made on first use and then kept. The pointer leads into the _enemyAvatar member, so it must
    // not be held across UpdateEnemyData, which empties that member.
    if (!_enemyAvatar.has_value()) CreateEnemyAvatar();
    return &*_enemyAvatar;
}

// Level 2 still gets the bot avatar. From level 3 a default level gets the story avatar and other
// levels a random one.
void GameService::CreateEnemyAvatar() {
    EnemyAvatarInfo avatar;
    if (Level() < FIRST_STORY_OPPONENT_LEVEL) {
        avatar = AvatarsManager::GetBotAvatar();
    } else if (Managers::LevelsManager::IsDefaultLevel()) {
        avatar = AvatarsManager::GetStoryAvatar();
    } else {
        avatar = AvatarsManager::GetRandomAvatar();
    }
    // Replaces whatever rating the chosen avatar came with, so the three sources end up rated the
    // same way.
    avatar.RatingScore = AvatarsManager::GetRating();
    _enemyAvatar = std::move(avatar);
}

std::vector<MortalEntityType> GameService::GetEnemyCards() {
    // Later calls return the same cards in the same order until UpdateEnemyData clears them. An
    // empty result does not count as stored and is built again.
    if (!_enemyCards.empty()) return _enemyCards;
    std::vector<MortalEntityType> cards;
    if (ILevelSequence* sequence = LevelSequence::Instance()) cards = sequence->GetLevelUnits(ArmyType::Enemy, true);
    // The cast keeps the subtraction signed. With a hand limit of 8, five level units leave 3 to
    // fill; nine give -1, so nothing is added and all nine stay.
    int need = InventoryManager::GetHandCardsMaxCount() - static_cast<int>(cards.size());
    if (need > 0) {
        std::vector<MortalEntityType> available = InventoryManager::AvailableUnits();
        // Shuffling before the fill makes the added cards a random pick instead of the first ones
        // in the inventory's list.
        ArrayExtension::Shuffle(available, ArrayExtension::UNSEEDED);
        for (MortalEntityType type : available) {
            if (need == 0) break;
            // Cards added by this loop are checked too, so the fill brings in no duplicates. If
            // the available units run out first, the hand stays smaller than the limit.
            if (Contains(cards, type)) continue;
            cards.push_back(type);
            --need;
        }
    }
    // Mixes the level's own units with the added ones, which would otherwise all stand at the end.
    ArrayExtension::Shuffle(cards, ArrayExtension::UNSEEDED);
    _enemyCards = cards;
    return _enemyCards;
}

// Forgets the opponent so that the next GetEnemyAvatar and GetEnemyCards build a new one. The
// stored prediction level is reset and saved along with it.
void GameService::UpdateEnemyData() {
    _enemyAvatar.reset();
    _enemyCards.clear();
    BotStorage::Data().LastPredictedLevel = -1;
    Storages::Save<BotStorage>();
}

// ---- match making -------------------------------------------------------------------

void GameService::StartMatchMaking() {
    // Replaces an avatar that is already there, unlike GetEnemyAvatar; the cards are left as they
    // are.
    CreateEnemyAvatar();
    OfferNoAdsOrShowMatchMaking();
}

// Keeps the given opponent instead of choosing one. The rating is set on a copy, so the caller's
// avatar does not change.
void GameService::StartRevengeBattle(const EnemyAvatarInfo& enemyAvatar) {
    EnemyAvatarInfo raider = enemyAvatar;
    raider.RatingScore = AvatarsManager::GetRating();
    _enemyAvatar = std::move(raider);
    OfferNoAdsOrShowMatchMaking();
}

bool GameService::IsNoAdsOfferDue() const {
    // The remote level is looked up only when the offer has not been shown and no-ads has not been
    // bought.
    return !ShopStorage::Data().NoAdsOfferShown && !Managers::PurchasesManager::IsNoAdsPurchased() &&
           Level() >= RemoteNoAdsOfferLevel();
}

// When the offer is due, match making waits for the player's choice: the first callback goes on to
// ShowMatchMaking, the second opens the shop and starts no match.
void GameService::OfferNoAdsOrShowMatchMaking() {
    IUIController* ui = Services::UI();
    if (ui == nullptr || !IsNoAdsOfferDue()) {
        ShowMatchMaking();
        return;
    }
    auto* offer = dynamic_cast<INoAdsOfferUI*>(ui->ShowPopup(PanelKind::NoAdsOffer));
    if (offer == nullptr) return;
    Ref<GameService> self(this);
    offer->Init(
        [self] {
            if (GameService* live = self.Get()) live->ShowMatchMaking();
        },
        [self] {
            if (GameService* live = self.Get()) live->NoAdsOfferOpenShop();
        });
}

void GameService::ShowMatchMaking() {
    if (IUIController* ui = Services::UI()) ui->ShowPopup<UI::MatchMakingUI>();
}

void GameService::NoAdsOfferOpenShop() {
    IUIController* ui = Services::UI();
    // The shop is opened through the menu bar, so this works only where that panel exists;
    // otherwise the error is logged and nothing opens.
    auto* bar = ui != nullptr ? dynamic_cast<IMenuButtonsPanelUI*>(ui->FindPart(PanelKind::MenuButtonsPanel)) : nullptr;
    if (bar == nullptr) {
        Debug::LogError("GameService: no menu bar is there to open the shop with");
        return;
    }
    bar->ShowMenuPanel(UI::MenuButtonType::Shop);
}

}  // namespace Vantu
