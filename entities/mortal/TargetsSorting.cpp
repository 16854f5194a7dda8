#include "entities/mortal/TargetsSorting.h"

#include "core/managers/LevelsManager.h"
#include "core/util/ExtensionMethods.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/StatsManager.h"

#include <algorithm>

namespace Vantu::Entities {

namespace {

constexpr int PRIORITY_POINTS = -3;
constexpr int JOURNEY_BUILDING_POINTS = 1000;
constexpr int BUILDING_POINTS = 5;
constexpr int LOCKED_TOWER_POINTS = 5;
constexpr int UNLOCKED_TOWER_POINTS = 100;

// Kinds without settings prefer nothing: the registry answers false for them.
bool SenderPrefers(const MortalEntity* sender, MortalEntityType target) {
    return Managers::StatsManager::IsTargetPriority(sender->GetMortalEntityType(), target);
}

}  // namespace

int TargetsSortingDefault::GetWeight(MortalEntity* sender, MortalEntity* candidate, bool ignorePriority,
                                     bool isJourneyLevel) {
    const Vector3 closest = candidate->GetClosestPoint(sender);
    _distancePoints = ExtensionMethods::RoundToInt((closest - sender->Position()).sqrMagnitude());
    _priorityPoints = !ignorePriority && sender->IsTargetPriority(candidate) ? PRIORITY_POINTS : 0;
    _aggressorsPoints = ignorePriority ? 0 : static_cast<int>(candidate->AgredUnits().size());
    _buildingPoints = 0;
    _towerPoints = 0;
    if (candidate->GetMortalEntitySubType() == MortalEntityType::Building) {
        if (isJourneyLevel) {
            _buildingPoints = JOURNEY_BUILDING_POINTS;
        } else {
            _buildingPoints = SenderPrefers(sender, MortalEntityType::Building) ? 0 : BUILDING_POINTS;
        }
        const bool isTower = candidate->GetMortalEntityType() == MortalEntityType::Tower;
        if (isTower && !SenderPrefers(sender, MortalEntityType::Tower))
            _towerPoints = _disableTowerLock ? LOCKED_TOWER_POINTS : UNLOCKED_TOWER_POINTS;
    }
    return _distancePoints + _priorityPoints + _aggressorsPoints + _buildingPoints + _towerPoints +
           candidate->GetTargetingWeight();
}

void TargetsSortingDefault::Sort(MortalEntity* sender, std::vector<MortalEntity*>& mortalEntities, bool ignorePriority) {
    const bool isJourneyLevel = Managers::LevelsManager::IsJourneyLevel();
    _orderPairs.clear();
    for (MortalEntity* candidate : mortalEntities)
        _orderPairs.push_back({candidate, GetWeight(sender, candidate, ignorePriority, isJourneyLevel)});
    // A search finds a few dozen at most: an insertion sort keeps equal
    // weights in their order, as a stable sort does, without its buffer.
    for (std::size_t i = 1; i < _orderPairs.size(); ++i) {
        const EntityWeight moving = _orderPairs[i];
        std::size_t at = i;
        while (at > 0 && moving.Weight < _orderPairs[at - 1].Weight) {
            _orderPairs[at] = _orderPairs[at - 1];
            --at;
        }
        _orderPairs[at] = moving;
    }
    for (std::size_t i = 0; i < _orderPairs.size(); ++i) mortalEntities[i] = _orderPairs[i].Entity;
}

void TargetsSortingByHp::Sort(MortalEntity* /*sender*/, std::vector<MortalEntity*>& mortalEntities,
                              bool /*ignorePriority*/) {
    std::stable_sort(mortalEntities.begin(), mortalEntities.end(), [](const MortalEntity* a, const MortalEntity* b) {
        return a->EntityData.CurrentHitPoints < b->EntityData.CurrentHitPoints;
    });
}

}  // namespace Vantu::Entities
