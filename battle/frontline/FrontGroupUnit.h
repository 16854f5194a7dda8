#pragma once
#include "battle/frontline/IFrontUnit.h"

#include <array>
#include <vector>

namespace Vantu::Frontline {


/// A cluster of touching units of one side, rebuilt every frame: it pushes
/// territory harder the more units it holds (0.25 a unit), and where the
/// battlefield has obstacles its area is an 8-point shape cut short by them.
class FrontGroupUnit : public IFrontUnit {
public:
    static constexpr int PolygonPointsCount = 8;
    static constexpr float PolygonAngle = 0.7853982f;

    Vector3 UnitPosition() const override { return _unitPosition; }
    float UnitRadius() const override { return _unitRadius; }
    Vantu::ArmyType ArmyType() const override { return _armyType; }
    bool ConnectedToTower() const override { return _connectedToTower; }
    void SetConnectedToTower(bool connected) override { _connectedToTower = connected; }
    int GroupId() const override { return _groupId; }
    void SetGroupId(int groupId) override { _groupId = groupId; }
    bool TryGetWeight(const Vector3& point, float& weight) const override;
    /// At least one member.
    bool Active() const override { return !_units.empty(); }
    /// Members x 0.25.
    float WeightMultiplier() const override;

    void Add(IFrontUnit* unit) { _units.push_back(unit); }
    void Clear() {
        _units.clear();
        _advancedWeight = false;
    }
    void SetArmyType(Vantu::ArmyType armyType) { _armyType = armyType; }
    /// Centre, radius and (when advanced) shape from the members, against
    /// the current front line's obstacles.
    void Update();
    /// More than one member and the front line has an obstacle polygon.
    bool IsAdvancedWeight() const;

    const std::vector<IFrontUnit*>& Units() const { return _units; }
    const std::array<Vector3, PolygonPointsCount>& Polygon() const { return _polygon; }

private:
    void RebuildShape();

    Vector3 _unitPosition;
    float _unitRadius = 0.0f;
    Vantu::ArmyType _armyType = Vantu::ArmyType::Neutral;
    bool _connectedToTower = false;
    bool _advancedWeight = false;
    int _groupId = -1;
    // Members for this frame only: the front line refills the list each frame.
    std::vector<IFrontUnit*> _units;
    std::array<Vector3, PolygonPointsCount> _polygon{};
};

}  // namespace Vantu::Frontline
