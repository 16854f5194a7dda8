#pragma once
#include <engine/physics/Collider.h>

/// A capsule around `center` along `direction` (0 X, 1 Y, 2 Z): `height` is
/// the whole length, caps included, and is never less than twice the radius.
/// The radius scales by the larger of the two other axes' scales.
class CapsuleCollider : public Collider {
public:
    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& center);
    float radius() const { return _radius; }
    void SetRadius(float radius);
    float height() const { return _height; }
    void SetHeight(float height);
    int direction() const { return _direction; }
    /// 0, 1 or 2; anything else is logged and ignored.
    void SetDirection(int direction);

    ColliderShape Shape(const Vector3& scale) const override;
    Vector3 localCenter() const override { return _center; }
    void VisitFields(FieldVisitor& visitor) override;

private:
    Vector3 _center = Vector3::zero();
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};
