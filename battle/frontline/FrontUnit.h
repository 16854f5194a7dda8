#pragma once
#include "battle/frontline/IFrontUnit.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

namespace Vantu::Entities {
class MortalEntity;
}  // namespace Vantu::Entities

namespace Vantu::Frontline {

class FrontLinePolygon;
class FrontTower;

/// The front-line presence of a unit or a tower (on the object of its
/// mortal entity). Units push territory through the clusters they form each
/// frame; a tower claims its own area (its polygon when it has one, else
/// its circle) when the grid is built.
///
/// Serialized fields: "Radius" (2), "IsFrontTower".
class FrontUnit : public Behaviour, public IFrontUnit {
public:
    // No per-frame hook: a battle holds hundreds of these.
    FrontUnit() { SetIdleFrameHooks(ALL_FRAME_HOOKS); }
    float Radius = 2.0f;
    bool IsFrontTower = false;
    Vector3 LastVelocity;

    Vector3 UnitPosition() const override;
    float UnitRadius() const override { return _radius; }
    /// The entity's army's side; Neutral when the entity is gone or has no army.
    Vantu::ArmyType ArmyType() const override;
    bool ConnectedToTower() const override { return _connectedToTower; }
    void SetConnectedToTower(bool connected) override { _connectedToTower = connected; }
    int GroupId() const override { return _groupId; }
    void SetGroupId(int groupId) override { _groupId = groupId; }
    /// Circle without a polygon, polygon with one; weight 1 - d^2 / r^2.
    bool TryGetWeight(const Vector3& point, float& weight) const override;
    bool Active() const override { return true; }
    float WeightMultiplier() const override { return 1.0f; }

    Entities::MortalEntity* BaseEntity() const { return _baseEntity.Get(); }
    FrontLinePolygon* Polygon() const { return _polygon.Get(); }
    /// The cached FrontTower among the children, or null.
    FrontTower* GetFrontTower() const { return _frontTower.Get(); }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "FrontUnit"; }

protected:
    void Awake() override;

private:
    bool _connectedToTower = false;
    int _groupId = -1;
    Ref<Entities::MortalEntity> _baseEntity;
    Ref<FrontLinePolygon> _polygon;
    Ref<FrontTower> _frontTower;
    float _radius = 2.0f;
};

}  // namespace Vantu::Frontline
