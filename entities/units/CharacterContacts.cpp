// Character: contacts of the body and of its parts, and the interactions
// they start and end (characters, interactable zones, friendly totems).
#include "entities/units/Character.h"

#include "entities/effects/CombatParticles.h"

#include "entities/framework/army/ArmyController.h"
#include "entities/mortal/Interactable.h"
#include "entities/mortal/TotemObstacle.h"

#include <engine/core/GameObject.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Collision.h>

#include <algorithm>

namespace Vantu::Entities {

namespace {

// Searches the parents as well, so several colliders of one unit all resolve to the same entity.
Entity* InteractionEntityOf(::Collider* collider) {
    return collider != nullptr ? collider->GetComponentInParent<Entity>() : nullptr;
}

}  // namespace

// The body's own contacts pass a null part. Collisions and triggers then meet in OnInteraction and
// OnEndInteraction, so an override there sees both kinds.
void Character::OnCollisionEnter(const Collision& collision) { OnCollisionEnterAll(collision, nullptr); }
void Character::OnCollisionExit(const Collision& collision) { OnCollisionExitAll(collision, nullptr); }
void Character::OnTriggerEnter(::Collider* other) { OnTriggerEnterAll(other, nullptr); }
void Character::OnTriggerExit(::Collider* other) { OnTriggerExitAll(other, nullptr); }

// Records the entity being touched without starting an interaction; that is left to the enter
// events.
void Character::OnCollisionStay(const Collision& collision) {
    _lastCollisionStayEntity = InteractionEntityOf(collision.collider);
}

void Character::OnCollisionEnterAll(const Collision& collision, ::Collider* /*part*/) {
    OnInteraction(collision.collider);
}
void Character::OnCollisionExitAll(const Collision& collision, ::Collider* /*part*/) {
    OnEndInteraction(collision.collider);
}
void Character::OnTriggerEnterAll(::Collider* other, ::Collider* /*part*/) { OnInteraction(other); }
void Character::OnTriggerExitAll(::Collider* other, ::Collider* /*part*/) { OnEndInteraction(other); }

void Character::OnInteraction(::Collider* collider) {
    Entity* entity = InteractionEntityOf(collider);
    _lastInteractionEntity = entity;
    if (entity != nullptr) InteractionWithElement(entity, collider);
}

void Character::OnEndInteraction(::Collider* collider) {
    Entity* entity = InteractionEntityOf(collider);
    _lastInteractionEntity = entity;
    if (entity != nullptr) EndInteractionWithElement(entity, collider);
}

void Character::InteractionWithElement(Entity* element, ::Collider* /*collider*/) {
    // Recorded before the dispatch, so a handler that looks at the started interactions already
    // finds this one. The entry is made for every element, even one that none of the branches
    // below acts on.
    _startedInteractions.emplace_back(element);
    if (auto* character = dynamic_cast<Character*>(element)) {
        OnInteractionWithCharacter(character);
    } else if (auto* interactable = dynamic_cast<Interactable*>(element)) {
        OnInteractionWithInteractable(interactable);
    } else {
        ApplyTotem(element, true);
    }
}

void Character::EndInteractionWithElement(Entity* element, ::Collider* /*collider*/) {
    // Takes out a single entry, because the list counts contacts and not entities: after two
    // contacts with T, [T, T] becomes [T].
    auto it = std::find_if(_startedInteractions.begin(), _startedInteractions.end(),
                           [element](const Ref<Entity>& entry) { return entry.Raw() == element; });
    if (it != _startedInteractions.end()) _startedInteractions.erase(it);
    if (auto* interactable = dynamic_cast<Interactable*>(element)) {
        OnEndInteractionWithInteractable(interactable);
    } else {
        // A character also lands here, and ApplyTotem ignores it because the cast to a totem
        // fails.
        ApplyTotem(element, false);
    }
}

// Entering and leaving share this method so that both walk the same modifier list: what is added
// on the way in is looked up by the same shared pointer on the way out. Without the null check on
// the unit's army controller, a unit and a totem that both have none would count as the same side.
void Character::ApplyTotem(Entity* element, bool entered) {
    auto* totem = dynamic_cast<TotemObstacle*>(element);
    // Only a totem of the unit's own side lends its modifiers.
    if (totem == nullptr || GetArmyController() == nullptr || totem->GetArmyController() != GetArmyController()) return;
    if (entered) {
        PlayParticles<TotemParticle>(Vector3(0.0f, 1.0f, 0.0f), true);
    } else {
        StopParticle<TotemParticle>();
    }
    for (const std::shared_ptr<MortalEntityStatsModifier>& modifier : totem->StatsModifiers) {
        if (modifier == nullptr) continue;
        // Scale acts on the unit's size directly and not through EntityData, so leaving restores
        // the default scale instead of removing a modifier.
        if (modifier->Name == ModifierParameterType::Scale) {
            if (entered) {
                SetScaleFactor(modifier->Value, true);
            } else {
                SetDefaultScale(true);
            }
        } else if (entered) {
            EntityData.AddStatsModifier(modifier);
        } else {
            EntityData.RemoveStatsModifier(modifier);
        }
    }
}

void Character::EndAllStartedInteractions() {
    // Works on a copy, because EndInteractionWithElement erases from _startedInteractions and
    // would invalidate a loop over the list itself.
    const std::vector<Ref<Entity>> started = _startedInteractions;
    for (const Ref<Entity>& entry : started) {
        // No collider is known here, so an override of EndInteractionWithElement must accept null.
        // Entries whose entity is gone are skipped and dropped by the clear below.
        if (Entity* element = entry.Get()) EndInteractionWithElement(element, nullptr);
    }
    _startedInteractions.clear();
}

// Forgets the contacts without running their end handlers, so it takes back no totem modifier;
// EndAllStartedInteractions is the call that does.
void Character::ResetInteraction() {
    PreviousCollision = nullptr;
    _startedInteractions.clear();
}

// Units touching each other have no effect at this level; a derived unit can override this to
// react.
void Character::OnInteractionWithCharacter(Character* /*character*/) {}

// The zone decides what happens; the unit just hands itself over, on entering here and on leaving
// below.
void Character::OnInteractionWithInteractable(Interactable* interactable) {
    interactable->OnInteractionWithCharacter(this);
}

void Character::OnEndInteractionWithInteractable(Interactable* interactable) {
    interactable->OnEndInteractionWithCharacter(this);
}

}  // namespace Vantu::Entities
