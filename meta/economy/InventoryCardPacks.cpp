// The inventory's card packs: rolling a pack by the pack plan, opening packs
// and batches of random cards, and handing them to the card-reward popup.

#include "meta/economy/InventoryCardPacks.h"

#include "core/app/ILocationsService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/managers/CardPacksHelper.h"
#include "core/managers/ICardsRewardUI.h"
#include "core/managers/InventoryManager.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/Storages.h"
#include "core/util/ArrayExtension.h"
#include "meta/castle/CastlesManager.h"
#include "meta/economy/CardPackDefinitions.h"
#include "ui/framework/panels/PopupUI.h"

#include <engine/math/Mathf.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <cstddef>

namespace Vantu::Managers {

namespace {

using OpenedCardsPackData = InventoryManager::OpenedCardsPackData;
using CardsByUnit = InventoryManager::CardsByUnit;

// A random integer from `min` to `max`, both included.
int RandomInclusive(int min, int max) { return Random::Range(min, max + 1); }

bool Holds(const CardsByUnit& cards, MortalEntityType type) {
    return std::any_of(cards.begin(), cards.end(), [type](const auto& entry) { return entry.first == type; });
}

void AddOne(CardsByUnit& cards, MortalEntityType type) {
    for (auto& entry : cards) {
        if (entry.first == type) {
            ++entry.second;
            return;
        }
    }
    cards.emplace_back(type, 1);
}

bool IsTutorialLevels() {
    ILocationsService* locations = Services::Locations();
    return locations != nullptr && locations->IsTutorialLevels();
}

// While the chests tutorial runs, every random card is a Knight.
// STAND-IN: tutorial service
bool IsChestsTutorialActive() { return false; }

// The config's default without a config.
constexpr int DEFAULT_SECOND_LEVEL_CARDS_PACK_COUNT = 8;

int SecondLevelCardsPackCount() {
    const MetaConfig* meta = Configs::Get<MetaConfig>();
    return meta != nullptr ? meta->SecondLevelCardsPackCount : DEFAULT_SECOND_LEVEL_CARDS_PACK_COUNT;
}

// How much a unit is behind its plan: planned / received pack cards.
float PlanRatio(const InventoryStorage::MortalEntitySave& save) {
    return static_cast<float>(save.PlannedCardsCount) / static_cast<float>(save.AllReceivedFromPacksCardsCount);
}

float DrawWeight(MortalEntityType type) {
    const InventoryStorage::MortalEntitySave& save = InventoryManager::GetEntitySave(type);
    if (save.AllReceivedFromPacksCardsCount < 1) return 100.0f;
    return PlanRatio(save) * 10.0f;
}

MortalEntityType DrawWeighted(const std::vector<MortalEntityType>& candidates) {
    std::vector<float> weights;
    weights.reserve(candidates.size());
    for (MortalEntityType type : candidates) weights.push_back(DrawWeight(type));
    return candidates[static_cast<std::size_t>(ArrayExtension::GetRandomIndexByArrayChances(weights))];
}

// The cards one drawn unit gets: a unit behind its plan a multiple of the
// draw, capped at the maximum; a unit new to packs or well ahead of its plan
// the minimum.
int DrawCardsCount(MortalEntityType type, int cardsMin, int cardsMax) {
    const InventoryStorage::MortalEntitySave& save = InventoryManager::GetEntitySave(type);
    float boost = 0.0f;
    if (save.AllReceivedFromPacksCardsCount != 0) {
        const float ratio = PlanRatio(save);
        boost = Mathf::Round(ratio * ratio);
    }
    // In float: a unit far behind its plan must not overflow the product.
    const float cards = boost * static_cast<float>(RandomInclusive(cardsMin, cardsMax));
    const int capped = cards >= static_cast<float>(cardsMax) ? cardsMax : static_cast<int>(cards);
    return std::max(capped, cardsMin);
}

// The card-reward popup gets the opened packs and `popupClosed`; without
// the popup, `popupClosed` runs at once. Either way after the save and the
// count announcement, so whoever continues sees the new counts.
void HandOut(const std::vector<OpenedCardsPackData>& opened, std::function<void()> popupClosed) {
    IUIController* ui = Services::UI();
    UI::PopupUI* popup = nullptr;
    if (ui != nullptr && ui->FindPopup(PanelKind::CardsReward) != nullptr) {
        popup = ui->ShowPopup(PanelKind::CardsReward, popupClosed);
        if (auto* rewards = dynamic_cast<ICardsRewardUI*>(popup)) rewards->Init(opened);
    }
    Storages::Save<InventoryStorage>();
    Raise(GameEvents::OnCardsCountChanged);
    if (popup == nullptr && popupClosed) popupClosed();
}

}  // namespace

MetaConfig::CardsPackProgressionData InventoryCardPacks::GetCardsPackProgressionData(int index) {
    const MetaConfig* meta = Configs::Get<MetaConfig>();
    if (meta == nullptr || meta->PackProgression.empty()) return {};
    const int last = static_cast<int>(meta->PackProgression.size()) - 1;
    return meta->PackProgression[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

std::pair<int, int> InventoryManager::GetProgressionCardTypesCount() {
    const auto data = InventoryCardPacks::GetCardsPackProgressionData(CastlesManager::GetCurrentCastleIndex());
    return {std::max(data.TypesCountMinMax.x, 1), data.TypesCountMinMax.y};
}

std::pair<int, int> InventoryManager::GetProgressionCardsCount() {
    const auto data = InventoryCardPacks::GetCardsPackProgressionData(CastlesManager::GetCurrentCastleIndex());
    const auto [typesMin, typesMax] = GetProgressionCardTypesCount();
    const float meanTypes = static_cast<float>(typesMin + typesMax) * 0.5f;
    const float ratio =
        meanTypes > 0.0f ? std::max(static_cast<float>(AvailableUnits().size()) / meanTypes, 1.0f) : 1.0f;
    const int minimum = std::max(Mathf::RoundToInt(data.MinUnitsOfTypeCount), 1);
    const int maximum = Mathf::RoundToInt(data.AverageUnitsOfTypeCount * 2.0f * ratio - data.MinUnitsOfTypeCount);
    return {minimum, maximum};
}

InventoryManager::CardsByUnit InventoryManager::SimulateCardsPackOpen(int tier, int packIndex) {
    const MetaConfig::CardsPackData pack = CardPackDefinitions::GetCardPack(tier, packIndex);
    const std::vector<MortalEntityType> available = AvailableUnits();

    const auto [tMin, tMax] = GetProgressionCardTypesCount();
    const int typesMin = Mathf::RoundToInt(pack.TypesCountMinMaxFactor * static_cast<float>(tMin));
    const int typesMax = Mathf::RoundToInt(pack.TypesCountMinMaxFactor * static_cast<float>(tMax));
    const float meanTypes = static_cast<float>(typesMin + typesMax) * 0.5f;
    const auto [cMin, cMax] = GetProgressionCardsCount();
    const int cardsMin = Mathf::RoundToInt(pack.UnitsOfEachTypeCountMinMaxFactor * static_cast<float>(cMin));
    const int cardsMax = Mathf::RoundToInt(pack.UnitsOfEachTypeCountMinMaxFactor * static_cast<float>(cMax));

    CardsByUnit result;
    const int types = RandomInclusive(typesMin, typesMax);
    for (int i = 0; i < types; ++i) {
        std::vector<MortalEntityType> candidates;
        for (MortalEntityType type : available) {
            if (!Holds(result, type)) candidates.push_back(type);
        }
        if (candidates.empty()) break;
        const MortalEntityType unit = DrawWeighted(candidates);
        int cards = DrawCardsCount(unit, cardsMin, cardsMax);
        if (IsTutorialLevels()) cards = SecondLevelCardsPackCount();
        result.emplace_back(unit, cards);
    }

    // The cards a unit is expected to get from one pack, drawn or not. A pack
    // of no types plans none (rather than dividing by zero).
    int plannedStep = 0;
    if (meanTypes > 0.0f) {
        const float spread = std::max(static_cast<float>(available.size()) / meanTypes, 1.0f);
        plannedStep = Mathf::RoundToInt(static_cast<float>(cardsMin + cardsMax) * 0.5f / spread);
    }
    for (MortalEntityType type : available) GetEntitySave(type).PlannedCardsCount += plannedStep;
    for (const auto& [type, cards] : result) GetEntitySave(type).AllReceivedFromPacksCardsCount += cards;
    return result;
}

void InventoryManager::AddCardsPack(int packCode, CurrencyFlowReason flowReason, CurrencyFlowPlace flowPlace,
                                    std::function<void()> popupClosed) {
    AddCardsPack(std::vector<int>{packCode}, flowReason, flowPlace, std::move(popupClosed));
}

void InventoryManager::AddCardsPack(const std::vector<int>& packCodes, CurrencyFlowReason flowReason,
                                    CurrencyFlowPlace flowPlace, std::function<void()> popupClosed) {
    // A bad code later in the list must not leave the packs before it opened.
    for (int code : packCodes) CardPackDefinitions::GetCardPack(code);

    std::vector<OpenedCardsPackData> opened;
    for (int code : packCodes) {
        int tier = 0;
        int index = 0;
        CardPacksHelper::UnpackCardsCode(code, tier, index);
        CardsByUnit cards = SimulateCardsPackOpen(tier, index);
        for (const auto& [type, count] : cards) AddCards(type, flowReason, flowPlace, count);
        opened.push_back({tier, index, std::move(cards)});
        Raise(GameEvents::OnCardsPackCollected, code);
    }
    HandOut(opened, std::move(popupClosed));
}

void InventoryManager::AddAndOpenCards(int cardsCount, int packCode, CurrencyFlowReason flowReason,
                                       CurrencyFlowPlace flowPlace, std::function<void()> popupClosed) {
    AddAndOpenCards(std::vector<int>{cardsCount}, packCode, flowReason, flowPlace, std::move(popupClosed));
}

void InventoryManager::AddAndOpenCards(const std::vector<int>& cardsList, int packCode, CurrencyFlowReason flowReason,
                                       CurrencyFlowPlace flowPlace, std::function<void()> popupClosed) {
    int tier = 0;
    int index = 0;
    CardPacksHelper::UnpackCardsCode(packCode, tier, index);
    const std::vector<MortalEntityType> available = AvailableUnits();

    std::vector<OpenedCardsPackData> opened;
    for (int count : cardsList) {
        const std::size_t kinds = static_cast<std::size_t>(RandomInclusive(2, 9));
        CardsByUnit cards;
        for (int i = 0; i < count; ++i) {
            if (IsChestsTutorialActive()) {
                AddOne(cards, MortalEntityType::Knight);
            } else if (cards.size() < kinds) {
                // With no unit available there is nothing to give.
                if (available.empty()) break;
                AddOne(cards, available[static_cast<std::size_t>(Random::Range(0, static_cast<int>(available.size())))]);
            } else {
                AddOne(cards, cards[static_cast<std::size_t>(Random::Range(0, static_cast<int>(cards.size())))].first);
            }
        }
        for (const auto& [type, cardsOfType] : cards) AddCards(type, flowReason, flowPlace, cardsOfType);
        opened.push_back({tier, index, std::move(cards)});
        Raise(GameEvents::OnCardsPackCollected, packCode);
    }
    HandOut(opened, std::move(popupClosed));
}

}  // namespace Vantu::Managers
