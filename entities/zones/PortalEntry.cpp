#include "entities/zones/PortalEntry.h"

#include "core/util/Debug.h"
#include "entities/effects/EffectObject.h"
#include "entities/units/Character.h"
#include "entities/zones/PortalExit.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(PortalEntry, Interactable, _exit, _entryParticles, _exitParticles)

void PortalEntry::OnInteractionWithCharacter(Character* character) {
    Interactable::OnInteractionWithCharacter(character);
    if (character == nullptr) return;
    const int use = character->UseIndex();
    // The animation runs on the character and may outlive this portal.
    character->PlayPortalEntryTweenAnimation([portal = Ref<PortalEntry>(this), entry = Ref<Character>(character), use] {
        if (PortalEntry* self = portal.Get()) self->MoveToExit(entry, use);
    });
    SetEffectPlaying(_entryParticles.Get(), true);
    SetEffectPlaying(_exitParticles.Get(), true);
}

void PortalEntry::MoveToExit(Ref<Character> entry, int use) {
    Character* character = entry.Get();
    // The animation runs on the character; one that came back for another
    // use meanwhile is not this portal's any more.
    if (character == nullptr || character->UseIndex() != use) return;
    PortalExit* exit = _exit.Get();
    if (exit == nullptr) {
        Debug::LogError("Portal " + name() + " has no exit");
        return;
    }
    const Vector3 offset = transform()->position() - character->transform()->position();
    character->transform()->SetPosition(exit->transform()->position() + offset);
    character->PlayPortalExitTweenAnimation({});
}

}  // namespace Vantu::Entities
