#pragma once
#include <span>
#include <vector>

namespace Vantu::Entities {

class MortalEntity;

/// How an entity orders the targets its search found, best first.
class TargetsSorting {
public:
    virtual ~TargetsSorting() = default;
    /// Reorders `mortalEntities` in place; equal candidates keep their order.
    /// `sqrDistances` is empty or holds, per candidate, the squared distance
    /// from the sender to the candidate's closest point as the search found
    /// it (negative: not known, the candidate is asked).
    virtual void Sort(MortalEntity* sender, std::vector<MortalEntity*>& mortalEntities,
                      std::span<const float> sqrDistances, bool ignorePriority) = 0;
    void Sort(MortalEntity* sender, std::vector<MortalEntity*>& mortalEntities, bool ignorePriority) {
        Sort(sender, mortalEntities, {}, ignorePriority);
    }
};

/// The usual order: by an integer weight that mixes the squared distance,
/// priority, crowding, a penalty on buildings and towers, and the
/// candidate's own targeting weight. Lower ranks first.
class TargetsSortingDefault : public TargetsSorting {
public:
    struct EntityWeight {
        MortalEntity* Entity = nullptr;
        int Weight = 0;
    };

    using TargetsSorting::Sort;
    void Sort(MortalEntity* sender, std::vector<MortalEntity*>& mortalEntities, std::span<const float> sqrDistances,
              bool ignorePriority) override;
    /// The weight of one candidate for `sender`.
    int GetWeight(MortalEntity* sender, MortalEntity* candidate, bool ignorePriority, bool isJourneyLevel);
    /// The same with the squared distance to the candidate's closest point
    /// already known (negative: asked of the candidate).
    int GetWeight(MortalEntity* sender, MortalEntity* candidate, float sqrDistance, bool ignorePriority,
                  bool isJourneyLevel);

    /// On by default: a tower then costs 5 more as a tower (100 when off).
    void SetTowerLock(bool isOn) { _disableTowerLock = isOn; }

private:
    int _distancePoints = 0;
    int _priorityPoints = 0;
    int _aggressorsPoints = 0;
    int _buildingPoints = 0;
    int _towerPoints = 0;
    // Holds whether the tower lock is on, whatever the name says.
    bool _disableTowerLock = true;
};

/// The castle defender's order: the weakest (fewest hit points) first.
class TargetsSortingByHp : public TargetsSorting {
public:
    using TargetsSorting::Sort;
    void Sort(MortalEntity* sender, std::vector<MortalEntity*>& mortalEntities, std::span<const float> sqrDistances,
              bool ignorePriority) override;
};

}  // namespace Vantu::Entities
