#pragma once
#include "core/entity/Element.h"

#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>

namespace Vantu::Entities {

/// A brick flying on an arc from the player's finger to the castle part being
/// built, spinning as it goes. On landing it tells its sender, leaves a puff
/// of dust and goes back to its pool.
class CastleBuildParticle : public Element {
public:
    using Callback = std::function<void()>;

    /// Seconds of a brick's flight: 0.2 until the first brick is made, then
    /// the brick template's own flight time.
    static float FLY_TIME();

    int GetPoolStartElementsCount() const override { return 30; }
    void OnReturnedToPool() override;

    /// Flies from `from` to `to` (world points); `onDestinated` (may be
    /// empty) runs when the brick has landed.
    void Fly(Vector3 from, Vector3 to, Callback onDestinated);
    /// The point of the arc at flight share `u` (0 at the start, 1 at the end).
    Vector3 ArcPoint(float u) const;
    bool IsFlying() const { return _flying; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "CastleBuildParticle"; }

protected:
    void Awake() override;

private:
    Routine FlyRoutine(Vector3 spinAxis, Callback onDestinated);
    void Land(const Callback& onDestinated);

    float _flyHeight = 5.0f;
    float _flyTime = 1.0f;
    float _rotateSpeed = 10.0f;
    Vector3 _startPosition;
    Vector3 _endPosition;
    RoutineHandle _flight;
    bool _flying = false;
};

}  // namespace Vantu::Entities
