#pragma once
#include "core/types/EntityTypes.h"

#include <engine/core/Behaviour.h>

namespace Vantu::Frontline {

/// A side's start area: registered with the front line when the scene
/// starts, its polygon's points are held firmly by that side from the start.
///
/// Serialized fields: "_armyType".
class FrontLineAreaInit : public Behaviour {
public:
    ArmyType GetArmyType() const { return _armyType; }
    void SetArmyType(ArmyType armyType) { _armyType = armyType; }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "FrontLineAreaInit"; }

protected:
    void Start() override;

private:
    ArmyType _armyType = ArmyType::Neutral;
};

}  // namespace Vantu::Frontline
