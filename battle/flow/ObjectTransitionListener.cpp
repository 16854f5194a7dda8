/*
 * Moves a scene object between its authored position and an offset one, driven by the kills of the
 * entities it watches. Awake records the authored position, Start puts the object away, and the
 * kill that empties the watch list starts the glide back. Both moves run through Transition, which
 * ends by asking characters to update their paths.
 */
#include "battle/flow/ObjectTransitionListener.h"

#include "core/events/GameEvents.h"
#include "core/services/tweens/Ease.h"
#include "core/services/tweens/TweenExtensions.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

namespace Vantu::Flow {

using Entities::MortalEntity;

VANTU_DEFINE_FIELDS(ObjectTransitionListener, EntityListenerBase, _hiddedOffset, _transitionTime)

void ObjectTransitionListener::Awake() {
    EntityListenerBase::Awake();
    // Must be read before Start displaces the object, since both ends of every transition are
    // computed from it.
    _defaultPosition = transform()->position();
}

void ObjectTransitionListener::Start() {
    EntityListenerBase::Start();
    Transition(true, true);
}

void ObjectTransitionListener::OnDestroy() {
    // Stops the running sequence before the object goes, as its step moves this object's
    // transform.
    if (_transition != nullptr) _transition->Stop();
    EntityListenerBase::OnDestroy();
}

void ObjectTransitionListener::SubscribeToEntity(MortalEntity* entity) {
    EntityListenerBase::SubscribeToEntity(entity);
    if (entity != nullptr) entity->OnKilledByEntity += HANDLER(this, ObjectTransitionListener::OnEntityKilled);
}

void ObjectTransitionListener::UnSubscribeFromEntity(MortalEntity* entity) {
    EntityListenerBase::UnSubscribeFromEntity(entity);
    // Taken out during its own announcement, the handler after this one would miss it.
    if (entity == nullptr || entity == _killing) return;
    entity->OnKilledByEntity -= HANDLER(this, ObjectTransitionListener::OnEntityKilled);
}

void ObjectTransitionListener::OnEntityKilled(MortalEntity* entity, MortalEntity* killer) {
    (void)killer;
    const auto& listed = GetEntities();
    const bool watched =
        std::any_of(listed.begin(), listed.end(), [entity](const Ref<MortalEntity>& e) { return e.Raw() == entity; });
    // Ignores an entity that is no longer listed, so a repeated notification cannot start the
    // glide again.
    if (!watched) return;
    // Set around RemoveEntity so that an unsubscribe during the removal leaves the running kill
    // event's handler list untouched.
    _killing = entity;
    RemoveEntity(entity);
    _killing = nullptr;
    // Checked after the removal: with two guards, the first kill leaves one listed and nothing
    // moves.
    if (GetEntities().empty()) Transition(false, false);
}

void ObjectTransitionListener::Transition(bool hide, bool immediate) {
    _shown = !hide;
    const Vector3 hidden = _defaultPosition + _hiddedOffset;
    const Vector3 start = hide ? _defaultPosition : hidden;
    const Vector3 end = hide ? hidden : _defaultPosition;
    Transform* moved = transform();
    // Stops the earlier sequence so two glides do not write the position together. The new one
    // begins at its full start position, not where the old one stopped.
    if (_transition != nullptr) _transition->Stop();
    // Captures by value, because the locals are gone when later steps run. Showing from an offset
    // of -5 in y, t = 0.5 places the object 2.5 below its default position.
    TweenPtr glide = TweenExtensions::TweenTo01(this, immediate ? 0.0f : _transitionTime, [=](float t) {
                         moved->SetPosition(start + (end - start) * Mathf::Clamp01(t));
                     })->SetEase(Ease::InOutQuad);
    _transition = TweenExtensions::TweenSequence(
        this, {glide, TweenExtensions::TweenDelay(this, PATH_UPDATE_DELAY),
               TweenExtensions::TweenCallback(this, [] { Raise(GameEvents::CharacterForcePathUpdate); })});
}

}  // namespace Vantu::Flow
