#pragma once
#include <engine/physics/Collider.h>

/// A box of `size` around `center` (both in the object's local space).
class BoxCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    const Vector3& size() const { return _size; }
    /// Negative components count as their magnitude.
    void SetSize(const Vector3& size);

    ColliderShape Shape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return _center; }
    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector3 _center = Vector3::zero();
    Vector3 _size = Vector3::one();
};
