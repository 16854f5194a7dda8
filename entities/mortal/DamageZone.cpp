#include "entities/mortal/DamageZone.h"

#include "entities/combat/AttackCommand.h"
#include "entities/combat/SplashAttack.h"
#include "entities/mortal/MortalEntity.h"
#include "entities/units/Character.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/physics/SphereCollider.h>
#include <engine/serialization/FieldVisitor.h>

#include <memory>
#include <vector>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(DamageZone, Interactable, _damage, _continuous, _repeatDelay, _invincibleArmy, _bySplash, _radius)

void DamageZone::Awake() {
    Interactable::Awake();
    if (auto* sphere = dynamic_cast<SphereCollider*>(GetCollider())) _radius = sphere->radius();
    // A zone that only hits at arrival has nothing to do per frame.
    if (!_continuous) SetIdleFrameHooks(UPDATE_HOOK);
}

void DamageZone::OnEnable() {
    Interactable::OnEnable();
    // A pooled zone switched on again starts a fresh tick.
    _timer = 0.0f;
}

void DamageZone::OnInteractionWithCharacter(Character* character) {
    Interactable::OnInteractionWithCharacter(character);
    if (!_continuous) ApplyDamage(character);
}

void DamageZone::Update() {
    if (!_continuous) return;
    _timer += Time::deltaTime();
    if (_timer < _repeatDelay) return;
    ApplyDamage(nullptr);
    // The part of the frame past the delay is dropped, not carried over.
    _timer = 0.0f;
}

void DamageZone::ApplyDamage(MortalEntity* entity) {
    if (entity != nullptr) {
        HitEntity(entity);
        return;
    }
    if (!_bySplash) {
        HitCharactersInContact();
        return;
    }
    for (MortalEntity* target : SplashAttack::CollectEnitites(transform()->position(), _radius, _invincibleArmy))
        HitEntity(target);
}

void DamageZone::HitCharactersInContact() {
    // A blow may end a contact (the victim dies and leaves): walk a copy, and
    // skip whoever left meanwhile.
    const std::vector<Character*> inContact = CharactersInCollision();
    for (Character* character : inContact) {
        if (IsInContact(character)) HitEntity(character);
    }
}

void DamageZone::HitEntity(MortalEntity* entity) {
    if (entity == nullptr) return;
    ArmyType side = ArmyType::Neutral;
    if (entity->TryGetArmyType(side) && side == _invincibleArmy) return;
    MortalEntity* sender = nullptr;
    if (!AttackCommand::TryGetDefaultSender(entity, sender)) return;
    auto command = AttackCommand::Make(sender, 1.0f, _damage);
    entity->Hit(*command);
}

}  // namespace Vantu::Entities
