#include "meta/config/MetaConfig.h"

#include <algorithm>

int MetaConfig::UnitUpgradeData::CostAt(const std::vector<int>& costs, int level) {
    if (costs.empty()) return 0;
    const int last = static_cast<int>(costs.size()) - 1;
    return costs[static_cast<std::size_t>(std::clamp(level, 0, last))];
}
