#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

#include <array>

class Transform;

namespace Vantu::Frontline {

class FrontUnit;

/// A tower's square outline around its front unit, drawn only while editing
/// a scene; no step of the battle reads it.
///
/// Serialized fields: "XOffset" (10), "ZOffset" (1.5).
class FrontTower : public Behaviour {
public:
    float XOffset = 10.0f;
    float ZOffset = 1.5f;

    Vector3 Position() const;
    Transform* GetTransform() const;
    /// The FrontUnit on this object or its parents.
    FrontUnit* BaseUnit() const;
    Vector3 RightOffset() const;
    Vector3 ForwardOffset() const;
    /// The four corners of the square, scaled by `multiplier`.
    const std::array<Vector3, 4>& GetSquarePoints(float multiplier);

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "FrontTower"; }

private:
    std::array<Vector3, 4> _squarePoints{};
    mutable Ref<FrontUnit> _baseUnit;
};

}  // namespace Vantu::Frontline
