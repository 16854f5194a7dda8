#pragma once
#include "entities/mortal/Interactable.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;

namespace Vantu::Entities {

class PortalExit;

/// The mouth of a portal: a character that touches it shrinks away and
/// comes out at the portal's exit, as far beyond the exit as it stood before
/// the entry (its offset from the entry mirrored through the exit point).
class PortalEntry : public Interactable {
public:
    void OnInteractionWithCharacter(Character* character) override;

    VANTU_DECLARE_FIELDS()

private:
    /// The end of the entry animation of the character's use `use`.
    void MoveToExit(Ref<Character> character, int use);

    Ref<PortalExit> _exit;
    // Effect objects that stand for the particle systems of both ends.
    Ref<GameObject> _entryParticles;
    Ref<GameObject> _exitParticles;
};

}  // namespace Vantu::Entities
