#pragma once
#include "entities/effects/ParticlePoolable.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>

class Transform;

namespace Vantu::Entities {

class Character;
class MortalEntity;

/// An arrow left sticking in a unit after a hit. The shot that struck
/// places it (Init); it rides on the unit until its lifetime ends or the
/// unit dies or leaves for its pool, and then goes back under the object
/// it was made under.
class ArrowParticle : public ParticlePoolable {
public:
    int GetPoolStartElementsCount() const override { return 10; }
    void OnReturnedToPool() override;

    /// Sticks into `owner` along `direction` so that its tip sits at the
    /// owner's surface near `hitPosition`, and follows the owner.
    void Init(Character* owner, Vector3 hitPosition, Vector3 direction);
    Character* Owner() const { return _owner.Get(); }

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMortalEntityDied(MortalEntity* entity);
    void OnOwnerReturnedToPool(MortalEntity* entity);
    /// Drops the subscription to the unit it last rode on.
    void UnsubscribeFromUnit();
    /// Back under the object it was made under, at unit scale.
    void Detach();
    static float OwnerRadius(const Character* owner);

    float _spawnOffset = 0.25f;
    Ref<Character> _owner;
    /// The unit whose return to its pool this arrow hears. Kept past the ride
    /// and dropped at the next one: the arrow leaves while that unit's
    /// notification is being raised, when removing a handler would make the
    /// raise skip the next one.
    Ref<Character> _subscribedTo;
    Ref<Transform> _parent;
};

}  // namespace Vantu::Entities
