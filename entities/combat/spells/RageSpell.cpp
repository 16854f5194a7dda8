/*
 * Puts shared stat modifiers on the characters of the caster's side and takes them off again. The
 * modifiers are built once at wake-up, where the spell also starts listening for castle looting.
 * The timer, the looting event and a return to the pool all end in EndRage(), and the active flag
 * keeps it from running twice for one cast.
 */
#include "entities/combat/spells/RageSpell.h"

#include "core/events/GameEvents.h"
#include "core/services/tweens/TweenExtensions.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/units/Character.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {

VANTU_DEFINE_FIELDS(RageSpell, SpellEntity, _damageFactor, _speedFactor, _attackSpeedFactor)

namespace {

/// The side's characters now, as a copy: a look change may touch the list.
std::vector<Ref<Character>> CharactersOf(ArmyController* controller) {
    if (controller == nullptr) return {};
    return controller->AllCharacters();
}

}  // namespace

void RageSpell::AwakeRage() {
    // The same three objects are added at the cast and removed at the end, so they must not be
    // rebuilt while a rage is active.
    _modifiers = {
        std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Damage, ModifierApplyType::Multiply,
                                                    _damageFactor),
        std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::Speed, ModifierApplyType::Multiply,
                                                    _speedFactor),
        std::make_shared<MortalEntityStatsModifier>(ModifierParameterType::AttackSpeed, ModifierApplyType::Multiply,
                                                    _attackSpeedFactor),
    };
    GameEvents::OnCastleLootingStarted =
        GameEvents::OnCastleLootingStarted + HANDLER(this, RageSpell::OnCastleLootingStarted);
}

void RageSpell::OnDestroy() {
    // Taken off the event so that it does not call a destroyed spell.
    GameEvents::OnCastleLootingStarted =
        GameEvents::OnCastleLootingStarted - HANDLER(this, RageSpell::OnCastleLootingStarted);
    SpellEntity::OnDestroy();
}

void RageSpell::ApplySpell(Vector3 /*position*/) {
    // Only characters in the list at this moment are enraged; one that joins later gets nothing
    // from this cast.
    for (const Ref<Character>& entry : CharactersOf(GetArmyController())) {
        Character* character = entry.Get();
        if (character == nullptr) continue;
        for (const auto& modifier : _modifiers) character->EntityData.AddStatsModifier(modifier);
        // Follows the modifiers, so that the attack time is worked out with them in place.
        character->UpdateAttackTime();
        character->SetRage(true);
    }
    _isActive = true;
    _disableTween = TweenExtensions::TweenDelay(this, DURATION);
    if (_disableTween != nullptr) _disableTween->OnComplete([this] { DisableSpell(); });
    ArmyType side = ArmyType::Neutral;
    TryGetArmyType(side);
    Raise(GameEvents::OnRageSpellDestinated, side);
}

void RageSpell::DisableSpell() {
    // Comes before Return(), which leaves the army: the characters are found through the army
    // controller.
    EndRage();
    Return();
}

void RageSpell::EndRage() {
    // Cleared first, so the pool step that Return() leads to finds the rage already over.
    _isActive = false;
    if (_disableTween != nullptr) {
        TweenPtr tween = std::move(_disableTween);
        _disableTween.reset();
        tween->Stop();
    }
    // The list is read afresh, so characters that joined since the cast pass through here too.
    for (const Ref<Character>& entry : CharactersOf(GetArmyController())) {
        Character* character = entry.Get();
        if (character == nullptr) continue;
        for (const auto& modifier : _modifiers) character->EntityData.RemoveStatsModifier(modifier);
        character->UpdateAttackTime();
        character->SetRage(false);
    }
}

void RageSpell::OnReturnToPoolRage() {
    if (_isActive) EndRage();
}

void RageSpell::OnCastleLootingStarted() {
    // Idle copies hear the event as well and must ignore it.
    if (_isActive) DisableSpell();
}

}  // namespace Vantu::Entities
