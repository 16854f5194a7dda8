#pragma once
#include "entities/framework/MortalEntityPart.h"

#include <engine/core/Ref.h>

class Collider;
struct Collision;

namespace Vantu::Entities {

class Character;

/// A part in a character's children whose collider's contacts count as the
/// character's own: it relays them, with its collider as the part.
class CharacterPart : public MortalEntityPart {
public:
    void Init(MortalEntity* mortalEntity) override;

    /// The owner when it is a character.
    Entities::Character* Character() const { return _character.Get(); }
    /// The first collider on the part or in its children.
    ::Collider* Collider() const { return _collider.Get(); }

protected:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(::Collider* other) override;
    void OnTriggerExit(::Collider* other) override;

private:
    Ref<Entities::Character> _character;
    Ref<::Collider> _collider;
};

}  // namespace Vantu::Entities
