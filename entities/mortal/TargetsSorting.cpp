/*
 * Ranks the targets a search found. The default sorter gives each candidate an integer weight,
 * computed once before any sorting, and puts the lowest first; the other compares current hit
 * points alone. Both reorder the caller's vector in place. The default Sort works in a static
 * buffer, so its calls must not overlap, even across different sorters.
 */
#include "entities/mortal/TargetsSorting.h"

#include "core/managers/LevelsManager.h"
#include "core/util/ExtensionMethods.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/StatsManager.h"

#include <algorithm>

namespace Vantu::Entities {

namespace {

// These points share a scale with the squared distance. A priority target at squared distance 12
// weighs 9 and beats an ordinary one at 10, other terms being equal.
constexpr int PRIORITY_POINTS = -3;
// Equal to a squared distance of 1000, about 31.6 units, so on journey levels a building ranks
// behind nearly everything close by.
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
    return GetWeight(sender, candidate, -1.0f, ignorePriority, isJourneyLevel);
}

int TargetsSortingDefault::GetWeight(MortalEntity* sender, MortalEntity* candidate, float sqrDistance,
                                     bool ignorePriority, bool isJourneyLevel) {
    // A squared distance cannot be negative, which leaves negative values free to mean "not
    // known".
    if (sqrDistance < 0.0f) sqrDistance = (candidate->GetClosestPoint(sender) - sender->Position()).sqrMagnitude();
    _distancePoints = ExtensionMethods::RoundToInt(sqrDistance);
    _priorityPoints = !ignorePriority && sender->IsTargetPriority(candidate) ? PRIORITY_POINTS : 0;
    // Each unit already in the candidate's list costs one point, which spreads attackers over
    // targets of similar distance.
    _aggressorsPoints = ignorePriority ? 0 : static_cast<int>(candidate->AgredUnits().size());
    _buildingPoints = 0;
    _towerPoints = 0;
    if (candidate->GetMortalEntitySubType() == MortalEntityType::Building) {
        if (isJourneyLevel) {
            // The sender's preference for buildings is not asked here, unlike on other levels.
            _buildingPoints = JOURNEY_BUILDING_POINTS;
        } else {
            _buildingPoints = SenderPrefers(sender, MortalEntityType::Building) ? 0 : BUILDING_POINTS;
        }
        const bool isTower = candidate->GetMortalEntityType() == MortalEntityType::Tower;
        // Added on top of the building points. Off journey levels, a sender that prefers neither
        // kind pays 5 + 5 = 10 for a tower with the lock on and 5 + 100 = 105 with it off.
        if (isTower && !SenderPrefers(sender, MortalEntityType::Tower))
            _towerPoints = _disableTowerLock ? LOCKED_TOWER_POINTS : UNLOCKED_TOWER_POINTS;
    }
    return _distancePoints + _priorityPoints + _aggressorsPoints + _buildingPoints + _towerPoints +
           candidate->GetTargetingWeight();
}

void TargetsSortingDefault::Sort(MortalEntity* sender, std::vector<MortalEntity*>& mortalEntities,
                                 std::span<const float> sqrDistances, bool ignorePriority) {
    const bool isJourneyLevel = MortalEntity::IsJourneyLevelOfSearch();
    // One buffer for every sorter: a sort never starts another, and one warm
    // buffer costs less than one per entity, each cold when its turn comes.
    static std::vector<EntityWeight> orderPairs;
    orderPairs.clear();
    for (std::size_t i = 0; i < mortalEntities.size(); ++i) {
        // Candidates past the end of the span are measured by GetWeight, so an empty span works
        // too.
        const float sqrDistance = i < sqrDistances.size() ? sqrDistances[i] : -1.0f;
        MortalEntity* candidate = mortalEntities[i];
        orderPairs.push_back({candidate, GetWeight(sender, candidate, sqrDistance, ignorePriority, isJourneyLevel)});
    }
    // A search finds a few dozen at most: an insertion sort keeps equal
    // weights in their order, as a stable sort does, without its buffer.
    for (std::size_t i = 1; i < orderPairs.size(); ++i) {
        const EntityWeight moving = orderPairs[i];
        std::size_t at = i;
        // The strict comparison stops at an equal weight: 7, 4a, 4b becomes 4a, 4b, 7.
        while (at > 0 && moving.Weight < orderPairs[at - 1].Weight) {
            orderPairs[at] = orderPairs[at - 1];
            --at;
        }
        orderPairs[at] = moving;
    }
    for (std::size_t i = 0; i < orderPairs.size(); ++i) mortalEntities[i] = orderPairs[i].Entity;
}

void TargetsSortingByHp::Sort(MortalEntity* /*sender*/, std::vector<MortalEntity*>& mortalEntities,
                              std::span<const float> /*sqrDistances*/, bool /*ignorePriority*/) {
    // Distance does not break ties: two candidates with 40 hit points stay in the order they came
    // in.
    std::stable_sort(mortalEntities.begin(), mortalEntities.end(), [](const MortalEntity* a, const MortalEntity* b) {
        return a->EntityData.CurrentHitPoints < b->EntityData.CurrentHitPoints;
    });
}

}  // namespace Vantu::Entities
