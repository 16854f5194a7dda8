/*
 * Sorts the living front units into clusters of touching units of one side, anew for each
 * territory step. ClearGroups has to run before BuildClusters: it resets the group ids and refills
 * the live list that the neighbour search scans. Group objects are kept and reused, with only the
 * first `_currentGroupIndex` of them in use.
 */
#include "battle/frontline/FrontLine.h"

#include "battle/frontline/FrontGroupUnit.h"
#include "battle/frontline/FrontUnit.h"

namespace Vantu::Frontline {

void FrontLine::ClearGroups() {
    for (const auto& group : _groups) group->Clear();
    _currentGroupIndex = 0;
    // Each unit is resolved once a step; one whose object is gone takes no part.
    _liveUnits.clear();
    for (const Ref<FrontUnit>& entry : _frontUnits) {
        FrontUnit* unit = entry.Get();
        if (unit == nullptr) continue;
        unit->SetGroupId(-1);
        _liveUnits.push_back(unit);
    }
}

void FrontLine::BuildClusters() {
    for (IFrontUnit* unit : _liveUnits) {
        // Already taken in as an earlier unit's neighbour.
        if (unit->GroupId() >= 0) continue;
        SearchTouchingUnits(*unit);
        const ArmyType side = unit->ArmyType();
        // A unit joins the first cluster among its touching neighbours of its
        // side; two clusters it touches are not merged.
        int groupId = -1;
        for (const IFrontUnit* other : _tempUnitsBuffer) {
            if (other != unit && other->GroupId() >= 0 && other->ArmyType() == side) {
                groupId = other->GroupId();
                break;
            }
        }
        if (groupId < 0) {
            // Grows the list only when this step needs more clusters than any before it.
            if (static_cast<int>(_groups.size()) < _currentGroupIndex + 1) {
                _groups.push_back(std::make_unique<FrontGroupUnit>());
            }
            _groups[static_cast<size_t>(_currentGroupIndex)]->SetArmyType(side);
            groupId = _currentGroupIndex++;
        }
        FrontGroupUnit& group = *_groups[static_cast<size_t>(groupId)];
        // Say A touches B and B touches C, but A does not touch C. A opens cluster 0 and takes B
        // in; B is skipped; C finds B and joins 0.
        for (IFrontUnit* other : _tempUnitsBuffer) {
            if (other == unit || other->GroupId() >= 0 || other->ArmyType() != side) continue;
            other->SetGroupId(groupId);
            group.Add(other);
        }
        unit->SetGroupId(groupId);
        group.Add(unit);
    }
}

void FrontLine::SearchTouchingUnits(const IFrontUnit& unit) {
    _tempUnitsBuffer.clear();
    const Vector3 position = unit.UnitPosition();
    const float radius = unit.UnitRadius();
    for (IFrontUnit* other : _liveUnits) {
        if (CircleOverlap(position, radius, other->UnitPosition(), other->UnitRadius())) _tempUnitsBuffer.push_back(other);
    }
}

}  // namespace Vantu::Frontline
