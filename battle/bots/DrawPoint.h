#pragma once
#include "battle/bots/DrawerPointsData.h"
#include "core/types/EntityTypes.h"

#include <engine/math/Vector3.h>

#include <optional>
#include <vector>

namespace Vantu {

class IFrontLine;

namespace Entities {
class MortalEntity;
}  // namespace Entities

/// A place a drawer may put units on: a small shape of prepared positions
/// around `Position`. A point reserved for a unit type (or a group such as
/// Building or GroundUnit) serves only that type.
class UnitsDrawerPointBase {
public:
    virtual ~UnitsDrawerPointBase() = default;

    /// The point's own position in the world.
    Vector3 Position;
    /// None: any unit; else the one unit type or group it is kept for.
    MortalEntityType CustomEntityType = MortalEntityType::None;
    int MaxPointsCount = 30;
    /// The room one unit takes.
    float UnitRadius = 0.8f;

    bool IsCustomPosition() const { return CustomEntityType != MortalEntityType::None; }
    float MinPositionsZ() const { return _minPositionsZ; }
    float MaxPositionsZ() const { return _maxPositionsZ; }
    int PointsCount() const { return static_cast<int>(CachePoints.size()); }
    float PointOffset() const { return PointsOffset + UnitRadius; }
    /// The extra gap between two units.
    float PointsOffset = 0.0f;
    /// The prepared positions, in order.
    std::vector<Vector3> CachePoints;

    /// Prepares the positions and their z range; call after the fields are set.
    void UpdateCachePoints();
    /// The positions for up to `count` units of `unitType`; none for a type
    /// the point is not kept for, or when it has none to give.
    std::optional<DrawerPointsData> TryGetPositions(MortalEntityType unitType, int count);
    /// True when every prepared position lies on a cell of `side`'s territory.
    bool CheckPositionsOnFrontLine(ArmyType side, IFrontLine* frontLine) const;

    /// Keeps a unit drawn on this point; only a single spot keeps one.
    virtual void LinkEntity(Entities::MortalEntity* entity) { (void)entity; }
    /// Once a frame: a point may let go of what it holds.
    virtual void Update() {}

protected:
    /// The first min(PointsCount, count) prepared positions.
    virtual DrawerPointsData GetPointsData(MortalEntityType unitType, int count);
    virtual std::vector<Vector3> GetCachePoints(int count) const = 0;

private:
    float _minPositionsZ = 0.0f;
    float _maxPositionsZ = 0.0f;
};

/// Rings of an arc in the horizontal plane, filled from the inner ring out.
class UnitsDrawerPointCircle : public UnitsDrawerPointBase {
public:
    float MinRadius = 2.0f;
    /// Degrees, from +x towards -z: the arc's middle.
    float TargetAngle = 3.0f;
    /// Degrees: the arc's width.
    float SpawnAngle = 10.0f;

protected:
    std::vector<Vector3> GetCachePoints(int count) const override;
};

/// One spot for one unit: busy while the unit drawn on it lives.
class UnitsDrawerPointSingle : public UnitsDrawerPointBase {
public:
    bool IsBusy() const { return _linkedUnit != nullptr; }
    void LinkEntity(Entities::MortalEntity* entity) override { _linkedUnit = entity; }
    /// Drops a unit that is no longer alive, so the spot is free again.
    void Update() override;

protected:
    DrawerPointsData GetPointsData(MortalEntityType unitType, int count) override;
    std::vector<Vector3> GetCachePoints(int count) const override;

private:
    Entities::MortalEntity* _linkedUnit = nullptr;
};

}  // namespace Vantu
