#pragma once
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>

namespace Vantu::Frontline {

/// What pushes territory on the front line: a single unit or tower, or a
/// cluster of touching units of one side.
class IFrontUnit {
public:
    virtual ~IFrontUnit() = default;

    virtual Vector3 UnitPosition() const = 0;
    virtual float UnitRadius() const = 0;
    virtual Vantu::ArmyType ArmyType() const = 0;
    virtual bool ConnectedToTower() const = 0;
    virtual void SetConnectedToTower(bool connected) = 0;
    virtual int GroupId() const = 0;
    virtual void SetGroupId(int groupId) = 0;
    /// True when `point` lies in the unit's area, with a weight of 1 at the
    /// centre falling towards 0 at the edge (0 when false).
    virtual bool TryGetWeight(const Vector3& point, float& weight) const = 0;
    virtual bool Active() const = 0;
    virtual float WeightMultiplier() const = 0;
};

}  // namespace Vantu::Frontline
