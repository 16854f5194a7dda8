#pragma once
// Card tiers: the upgrade level at which each tier is reached, and the
// upgrade-cost discounts a rewarded ad grants. Read by the tiers manager,
// unit stats and the shop.

#include <vector>

#include "core/config/Config.h"
#include <engine/serialization/FieldVisitor.h>

class TiersConfig : public Vantu::Configs::Config {
public:
    /// Ascending: tier n is reached at the upgrade level of entry n - 1.
    std::vector<int> TiersByCardUpgrades;
    std::vector<int> UnitUpgradeCostDiscountByAd;

    VANTU_FIELDS(Vantu::Configs::Config, TiersByCardUpgrades, UnitUpgradeCostDiscountByAd)
};
