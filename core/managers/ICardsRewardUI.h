#pragma once
#include "core/managers/InventoryManager.h"

#include <vector>

namespace Vantu {

/// The card-reward popup as the managers below the screens reach it: shown
/// by its kind (PanelKind::CardsReward), then given the packs just opened.
class ICardsRewardUI {
public:
    virtual ~ICardsRewardUI() = default;
    virtual void Init(const std::vector<Managers::InventoryManager::OpenedCardsPackData>& openedPacks) = 0;
};

}  // namespace Vantu
