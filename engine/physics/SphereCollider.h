#pragma once
#include <engine/physics/Collider.h>

/// A sphere of `radius` around `center`; scaled by the largest axis of the
/// object's scale.
class SphereCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    /// Negative values count as 0.
    void SetRadius(float radius);

    ColliderShape Shape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return _center; }
    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector3 _center = Vector3::zero();
    float _radius = 0.5f;
};
