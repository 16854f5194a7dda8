#include "entities/effects/CastleBuildParticle.h"

#include "entities/effects/CastleParticles.h"
#include "entities/effects/PooledPlacement.h"

#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>

#include <utility>

namespace Vantu::Entities {
namespace {

StaticSlot<float> g_flyTime("CastleBuildParticle.FLY_TIME", 0.2f);

}  // namespace

VANTU_DEFINE_FIELDS(CastleBuildParticle, Element, _flyHeight, _flyTime, _rotateSpeed)

float CastleBuildParticle::FLY_TIME() { return *g_flyTime; }

void CastleBuildParticle::Awake() {
    Element::Awake();
    // The build's delayed events wait one flight: they take it from the bricks.
    g_flyTime = _flyTime;
}

void CastleBuildParticle::OnReturnedToPool() {
    StopRoutine(_flight);
    _flying = false;
    Element::OnReturnedToPool();
}

void CastleBuildParticle::Fly(Vector3 from, Vector3 to, Callback onDestinated) {
    _startPosition = from;
    _endPosition = to;
    StopRoutine(_flight);
    transform()->SetPosition(from);
    _flying = true;
    // A brick that may not run its flight (its object is off) lands at once
    // rather than leaving its sender waiting for a landing that never comes.
    if (!gameObject()->activeInHierarchy()) {
        Land(onDestinated);
        return;
    }
    _flight = StartRoutine(FlyRoutine(Random::insideUnitSphere().normalized(), std::move(onDestinated)));
}

Vector3 CastleBuildParticle::ArcPoint(float u) const {
    const float h = _flyHeight;
    // The line is clamped; the arc is not, so it never overshoots the ground.
    return _startPosition + (_endPosition - _startPosition) * Mathf::Clamp01(u) +
           Vector3::up() * (4.0f * h * u - 4.0f * h * u * u);
}

Routine CastleBuildParticle::FlyRoutine(Vector3 spinAxis, Callback onDestinated) {
    float u = 0.0f;
    do {
        const float dt = Time::deltaTime();
        u += _flyTime > 0.0f ? dt / _flyTime : 1.0f;
        transform()->SetPosition(ArcPoint(u));
        if (spinAxis.sqrMagnitude() > 0.0f) transform()->Rotate(spinAxis, dt * _rotateSpeed, Space::World);
        co_await NextFrame{};
    } while (u < 1.0f);
    co_await NextFrame{};
    Land(onDestinated);
}

void CastleBuildParticle::Land(const Callback& onDestinated) {
    _flying = false;
    if (onDestinated) onDestinated();
    TakePooledAt<CastleBrickEndParticles>(transform()->position());
    ReturnToPool();
}

}  // namespace Vantu::Entities
