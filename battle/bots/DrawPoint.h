#pragma once
#include "battle/bots/DrawerPointsData.h"
#include "core/types/EntityTypes.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <optional>
#include <vector>

class Spline;

namespace Vantu {

class IFrontLine;

namespace Entities {
class MortalEntity;
}  // namespace Entities

/// A place a drawer may put units on, set in the scene under the drawer's
/// object: a small shape of positions prepared once, when the point is
/// created, around its object's world position. A point reserved for a
/// unit type (or a group such as Building or GroundUnit) serves only that
/// type.
class UnitsDrawerPointBase : public Behaviour {
public:
    /// None: any unit; else the one unit type or group it is kept for.
    MortalEntityType CustomEntityType = MortalEntityType::None;
    int MaxPointsCount = 30;
    /// The room one unit takes.
    float UnitRadius = 0.8f;
    /// The prepared positions, in order.
    std::vector<Vector3> CachePoints;

    bool IsCustomPosition() const { return CustomEntityType != MortalEntityType::None; }
    float MinPositionsZ() const { return _minPositionsZ; }
    float MaxPositionsZ() const { return _maxPositionsZ; }
    int PointsCount() const { return static_cast<int>(CachePoints.size()); }
    float PointOffset() const { return _pointsOffset + UnitRadius; }
    void SetPointsOffset(float offset) { _pointsOffset = offset; }
    /// The point's own position in the world.
    Vector3 Position() const;

    /// Prepares the positions and their z range; done when the point is
    /// created, and again by whoever moves it or changes its fields.
    void UpdateCachePoints();
    /// The positions for up to `count` units of `unitType`; none for a type
    /// the point is not kept for, or when it has none to give.
    std::optional<DrawerPointsData> TryGetPositions(MortalEntityType unitType, int count);
    /// True when every prepared position lies on a cell of `side`'s territory.
    bool CheckPositionsOnFrontLine(ArmyType side, IFrontLine* frontLine) const;

    /// Keeps a unit drawn on this point; only a single spot keeps one.
    virtual void LinkEntity(Entities::MortalEntity* entity) { (void)entity; }

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    /// The first min(PointsCount, count) prepared positions.
    virtual DrawerPointsData GetPointsData(MortalEntityType unitType, int count);
    virtual std::vector<Vector3> GetCachePoints(int count) const = 0;

    /// The extra gap between two units.
    float _pointsOffset = 0.0f;

private:
    float _minPositionsZ = 0.0f;
    float _maxPositionsZ = 0.0f;
};

/// Rings of an arc in the horizontal plane, filled from the inner ring out.
class UnitsDrawerPointCircle : public UnitsDrawerPointBase {
public:
    /// The inner ring's radius; the arc's middle and width in degrees,
    /// measured from +x towards -z. Positions are prepared again.
    void SetArc(float minRadius, float targetAngle, float spawnAngle);

    VANTU_DECLARE_FIELDS()

protected:
    std::vector<Vector3> GetCachePoints(int count) const override;

private:
    float _minRadius = 2.0f;
    float _targetAngle = 3.0f;
    float _spawnAngle = 10.0f;
};

/// Positions one unit apart along a spline on the same object; a wave
/// smaller than the run takes the middle of it. The spline only serves for
/// sampling: it is switched off when the point starts.
class UnitsDrawerPointCurve : public UnitsDrawerPointBase {
public:
    VANTU_DECLARE_FIELDS()

protected:
    void Start() override;
    DrawerPointsData GetPointsData(MortalEntityType unitType, int count) override;
    std::vector<Vector3> GetCachePoints(int count) const override;

private:
    /// The scene's spline, else the object's own, looked up on first use.
    Spline* Curve() const;

    Ref<::Spline> _curve;
};

/// One spot for one unit: busy while the unit drawn on it lives. A unit
/// that dies frees the spot at the spot's next frame.
class UnitsDrawerPointSingle : public UnitsDrawerPointBase {
public:
    bool IsBusy() const { return _linkedUnit.Get() != nullptr; }
    void LinkEntity(Entities::MortalEntity* entity) override;


protected:
    void Awake() override;
    void Update() override;
    DrawerPointsData GetPointsData(MortalEntityType unitType, int count) override;
    std::vector<Vector3> GetCachePoints(int count) const override;

private:
    Ref<Entities::MortalEntity> _linkedUnit;
    /// The linked unit's use: a pooled unit that came back as another is gone too.
    int _linkedUse = 0;
};

}  // namespace Vantu
