#include "entities/effects/ArrowParticle.h"

#include "core/events/GameEvents.h"
#include "entities/units/Character.h"

#include <engine/core/Delegate.h>
#include <engine/core/Transform.h>
#include <engine/physics/BoxCollider.h>
#include <engine/physics/CapsuleCollider.h>
#include <engine/physics/SphereCollider.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(ArrowParticle, ParticlePoolable, _spawnOffset)

void ArrowParticle::Awake() {
    ParticlePoolable::Awake();
    _parent = transform()->parent();
    GameEvents::OnMortalEntityDied = GameEvents::OnMortalEntityDied + HANDLER(this, ArrowParticle::OnMortalEntityDied);
}

void ArrowParticle::OnDestroy() {
    GameEvents::OnMortalEntityDied = GameEvents::OnMortalEntityDied - HANDLER(this, ArrowParticle::OnMortalEntityDied);
    UnsubscribeFromUnit();
    ParticlePoolable::OnDestroy();
}

void ArrowParticle::Init(Character* owner, Vector3 hitPosition, Vector3 direction) {
    if (_subscribedTo.Get() != owner) UnsubscribeFromUnit();
    _owner = owner;
    if (owner == nullptr) return;
    // A unit given back without dying would carry the arrow into its next use.
    owner->OnReturnedToPoolEvent += HANDLER(this, ArrowParticle::OnOwnerReturnedToPool);
    _subscribedTo = owner;
    transform()->SetForward(direction);
    const float radius = OwnerRadius(owner);
    transform()->SetPosition(hitPosition - direction * (radius * 0.5f + _spawnOffset));
    // Units have no impact bone yet: the arrow rides on the unit itself.
    transform()->SetParent(owner->transform(), true);
}

float ArrowParticle::OwnerRadius(const Character* owner) {
    ::Collider* collider = owner->Collider();
    if (auto* box = dynamic_cast<BoxCollider*>(collider)) return (box->size().x + box->size().z) * 0.5f;
    if (auto* capsule = dynamic_cast<CapsuleCollider*>(collider)) return capsule->radius();
    if (auto* sphere = dynamic_cast<SphereCollider*>(collider)) return sphere->radius();
    return 0.0f;
}

void ArrowParticle::OnMortalEntityDied(MortalEntity* entity) {
    Character* owner = _owner.Get();
    if (owner == nullptr || entity != owner) return;
    Detach();
    ReturnToPool();
}

void ArrowParticle::OnOwnerReturnedToPool(MortalEntity* entity) { OnMortalEntityDied(entity); }

void ArrowParticle::OnReturnedToPool() {
    // A copy waiting in its pool never rides on a unit, which may be
    // destroyed with its scene while the copy is still the pool's.
    Detach();
    _owner = nullptr;
    ParticlePoolable::OnReturnedToPool();
}

void ArrowParticle::UnsubscribeFromUnit() {
    if (Character* unit = _subscribedTo.Get()) unit->OnReturnedToPoolEvent -= HANDLER(this, ArrowParticle::OnOwnerReturnedToPool);
    _subscribedTo = nullptr;
}

void ArrowParticle::Detach() {
    if (transform()->parent() == _parent.Get()) return;
    transform()->SetParent(_parent.Get(), true);
    transform()->SetLocalScale(Vector3::one());
}

}  // namespace Vantu::Entities
