/*
 * Replaces a character that touches the gate with a new one of higher level, or with one of the
 * same level that rages for a while. An interaction runs through the eligibility check, the
 * creation of the replacement, the optional rage boost and the removal of the old unit, and then
 * spends one point. The last point starts the closing routine. Pooled units are remembered
 * together with their use index, so a unit that has since been reused is not mistaken for the
 * earlier one.
 */
#include "entities/zones/PowerGate.h"

#include "core/events/GameEvents.h"
#include "core/managers/TiersManager.h"
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"
#include "core/util/Debug.h"
#include "entities/effects/CombatParticles.h"
#include "entities/effects/PooledPlacement.h"
#include "entities/framework/CharacterManager.h"
#include "entities/units/Character.h"
#include "entities/units/CharacterAnimator.h"
#include "entities/units/StatsExtensions.h"
#include "entities/units/StatsManager.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace Vantu::Entities {

// _madeUnits is not a serialized field: it is filled at run time with the units this gate creates.
VANTU_DEFINE_FIELDS(PowerGate, Interactable, _rageModifiers, _upgradePoints, _disableDelay, _animation,
                    _objectsToDisable, _countText)

void PowerGate::OnEnable() {
    Interactable::OnEnable();
    UpdateCountText();
}

void PowerGate::OnInteractionWithCharacter(Character* character) {
    // Checked before the base call, so a refused character does not reach the base interaction at
    // all.
    if (!CanUpgrade(character)) return;
    Interactable::OnInteractionWithCharacter(character);
    const bool wasRaging = character->IsRage();
    // Whoever fights the old unit looks for a new target: the old one goes.
    const std::vector<Ref<MortalEntity>> aggressors = character->AgredUnits();
    // The loop uses a copy of the list, since resetting a target may change the character's own
    // list.
    for (const Ref<MortalEntity>& entry : aggressors) {
        if (MortalEntity* aggressor = entry.Get()) aggressor->ResetCurrentTarget();
    }
    bool topTier = false;
    Character* upgraded = CreateUpgraded(character, topTier);
    // On failure the old unit stays alive and no point is spent.
    if (upgraded == nullptr) return;
    if (topTier || wasRaging) ApplyRageBoost(upgraded);

    // The old unit goes only after its replacement exists, because the new one takes its position,
    // type, side and health share from it.
    character->Die();
    character->ReturnToPool();
    Raise(GameEvents::OnPowerGatesUnitUpgraded);
    --_upgradePoints;
    UpdateCountText();
    // With the default of 5 points, the fifth upgrade brings the count to 0 and starts the
    // closing; CanUpgrade refuses everyone from then on, even during the delay.
    if (_upgradePoints <= 0 && isActiveAndEnabled()) StartRoutine(CloseRoutine());
}

bool PowerGate::CanUpgrade(Character* character) {
    if (character == nullptr || !character->IsAlive() || _upgradePoints <= 0) return false;
    // The unit this gate just made stands in it: a top-tier one keeps its
    // side's level and would be taken again at once.
    if (MadeHere(character)) return false;
    ArmyType side = ArmyType::Neutral;
    const MortalEntityType type = character->GetMortalEntityType();
    if (!character->TryGetArmyType(side) || !Managers::StatsManager::HasData(type)) return false;
    // Only a unit still at its side's level qualifies. If the side is at level 3 and a gate made a
    // unit of level 5, then 5 differs from 3 and another gate lets it pass unchanged.
    return character->EntityData.CurrentStats.GetCurrentLevel() ==
           Managers::StatsManager::GetStats(type, side).GetCurrentLevel();
}

bool PowerGate::MadeHere(const Character* character) {
    // Drops records of units that are gone or in a later pool use, so the list stays short and the
    // pointer comparison below is enough.
    std::erase_if(_madeUnits, [](const MadeUnit& made) {
        const Character* unit = made.unit.Get();
        return unit == nullptr || unit->UseIndex() != made.use;
    });
    return std::any_of(_madeUnits.begin(), _madeUnits.end(),
                       [character](const MadeUnit& made) { return made.unit.Get() == character; });
}

Character* PowerGate::CreateUpgraded(Character* character, bool& topTier) {
    const Vector3 position = character->transform()->position();
    const int tier = Managers::TiersManager::GetUnitCurrentTier(character);
    // Capped below full: a ratio of 1.0 becomes 0.999, so a new unit with 200 maximum hit points
    // starts at 199.8.
    const float healthFraction = std::min(character->EntityData.HitPointsRatio(), MAX_HEALTH_FRACTION);
    const int nextTierLevel = Managers::TiersManager::GetTierRequiredLevel(tier + 1);
    // Past the last tier there is no level to reach: the unit keeps its own.
    topTier = nextTierLevel == std::numeric_limits<int>::max();
    // For a unit of tier 2, the level required by tier 3 is used; if that is the int maximum, the
    // current level stays and the caller adds rage instead.
    const int level = topTier ? character->EntityData.CurrentStats.GetCurrentLevel() : nextTierLevel;

    ArmyType side = ArmyType::Neutral;
    // The result needs no check here, as CanUpgrade has already refused characters without a side.
    character->TryGetArmyType(side);
    const MortalEntityType type = character->GetMortalEntityType();
    Managers::CharacterManager::MortalEntityCreateData data(
        side, type, StatsExtensions::SetUpgradeLevel(Managers::StatsManager::GetStats(type, side), level));
    data.SendCharacterCreatedCallback = false;
    auto* upgraded = dynamic_cast<Character*>(Managers::CharacterManager::CreateMortalEntity(
        data, [position](MortalEntity* entity) { entity->transform()->SetPosition(position); }));
    if (upgraded == nullptr) {
        Debug::LogError("Power gate " + name() + " could not create the upgraded " + character->name());
        return nullptr;
    }
    _madeUnits.push_back(MadeUnit{Ref<Character>(upgraded), upgraded->UseIndex()});
    TakePooledAt<SpawnPowerUpGatesParticle>(upgraded->Position());
    if (CharacterAnimator* animator = upgraded->CharacterAnimator.Get()) animator->PlayPowerUpGatesAnimation();
    // The share applies to the new maximum: a ratio of 0.5 with a maximum of 300 gives 150 hit
    // points.
    upgraded->EntityData.CurrentHitPoints = healthFraction * upgraded->EntityData.MaxHitPoints();
    return upgraded;
}

void PowerGate::ApplyRageBoost(Character* unit) {
    for (const auto& modifier : _rageModifiers) unit->EntityData.AddStatsModifier(modifier);
    // Recomputed after the modifiers are in, so that the attack time can reflect them;
    // EndRageBoost does the same after taking them out.
    unit->UpdateAttackTime();
    unit->SetRage(true);
    // The boost outlives the gate, which switches off when spent.
    ITweenable* host = TweensHost::Instance();
    if (host == nullptr) host = unit;
    TweenPtr delay = TweenExtensions::TweenDelay(host, RAGE_DURATION);
    if (delay == nullptr) return;
    // The callback holds its own copy of the modifier pointers, so it removes the very objects
    // that were added even if the gate no longer exists.
    delay->OnComplete([unit = Ref<Character>(unit), use = unit->UseIndex(), modifiers = _rageModifiers] {
        EndRageBoost(unit, use, modifiers);
    });
}

void PowerGate::EndRageBoost(Ref<Character> unit, int use,
                             std::vector<std::shared_ptr<MortalEntityStatsModifier>> modifiers) {
    Character* character = unit.Get();
    // A unit given back meanwhile took its modifiers along; its next use has none of them.
    if (character == nullptr || character->UseIndex() != use) return;
    for (const auto& modifier : modifiers) character->EntityData.RemoveStatsModifier(modifier);
    character->UpdateAttackTime();
    character->SetRage(false);
}

void PowerGate::UpdateCountText() {
    ::Text* text = _countText.Get();
    if (text == nullptr) return;
    const bool visible = _upgradePoints > 0;
    text->gameObject()->SetActive(visible);
    if (visible) text->SetText(std::to_string(_upgradePoints));
}

Routine PowerGate::CloseRoutine() {
    // Closing runs in steps: the event and the animation first, the listed objects off after the
    // delay (0.5 seconds by default), and the gate's own component off one frame later.
    Raise(GameEvents::OnPowerGatesDisabled);
    if (::Animation* animation = _animation.Get()) animation->Play();
    co_await WaitForSeconds{_disableDelay};
    for (const Ref<GameObject>& entry : _objectsToDisable) {
        if (GameObject* object = entry.Get()) object->SetActive(false);
    }
    co_await NextFrame{};
    SetEnabled(false);
}

}  // namespace Vantu::Entities
