#pragma once
#include "core/types/FrontLineGridPoint.h"

#include <engine/core/Behaviour.h>

namespace Vantu::Frontline {

/// Marks its object's polygon as an obstacle of the front line: registered
/// when the scene starts, its grid points are not Active.
///
/// Serialized fields: "BlockAction" (0 Walk, 1 WalkAndAttack).
class FrontLineObstacle : public Behaviour {
public:
    FrontLineGridPoint::BlockActions BlockAction = FrontLineGridPoint::BlockActions::Walk;

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "FrontLineObstacle"; }

protected:
    void Start() override;
};

}  // namespace Vantu::Frontline
