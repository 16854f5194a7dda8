/*
 * Shows a unit's level above it for a limited time. ShowFor takes a badge of the right side from
 * the pool and hands it the unit, which fills in the text, starts the hiding routine and attaches
 * the badge to the battle screen. LateUpdate then follows the unit until the routine ends or the
 * unit is gone, and both ways lead through Hide back to the pool.
 */
#include "entities/bars/UnitLevelBadge.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/services/pools/IPoolService.h"
#include "core/config/GameConfig.h"
#include "entities/bars/Bar.h"
#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <string>

namespace Vantu::Entities::Bars {

VANTU_DEFINE_FIELDS(UnitLevelBadge, Element, _levelParent, _levelText)

UnitLevelBadge* UnitLevelBadge::ShowFor(MortalEntity* unit) {
    IPoolService* pools = Services::Pools();
    if (unit == nullptr || pools == nullptr) return nullptr;
    ArmyType side = ArmyType::Neutral;
    UnitLevelBadge* badge = nullptr;
    if (unit->TryGetArmyType(side) && side == ArmyType::Player) {
        badge = pools->TakeElement<PlayerUnitLevelBadge>();
    } else {
        // Neutral units and units without a side get the enemy's badge too.
        badge = pools->TakeElement<EnemyUnitLevelBadge>();
    }
    if (badge != nullptr) badge->SetMortalEntity(unit);
    return badge;
}

void UnitLevelBadge::Awake() {
    Element::Awake();
    _rectTransform = GetComponent<::RectTransform>();
    ShowLevelParent(false);
}

void UnitLevelBadge::OnTakeFromPool() {
    Element::OnTakeFromPool();
    ShowLevelParent(true);
}

void UnitLevelBadge::OnReturnedToPool() {
    ShowLevelParent(false);
    Element::OnReturnedToPool();
}

void UnitLevelBadge::ShowLevelParent(bool shown) {
    if (::GameObject* parent = _levelParent.Get()) parent->SetActive(shown);
}

void UnitLevelBadge::SetMortalEntity(MortalEntity* owner) {
    _owner = owner;
    if (owner != nullptr && _levelText.Get() != nullptr)
        _levelText->SetText(std::to_string(owner->EntityData.CurrentStats.GetRareLevel()));
    // A badge given a new owner starts its time afresh, and the old routine must not cut that
    // short.
    StopRoutine(_coroutine);
    _coroutine = StartRoutine(DelayedHide());
    AttachToBattleScreen(this, _rectTransform.Get(), true);
}

Routine UnitLevelBadge::DelayedHide() {
    const GameConfig* config = Configs::Get<GameConfig>();
    // A negative duration counts as 0, as does a missing config.
    co_await WaitForSeconds(config != nullptr ? std::max(0.0f, config->UnitLevelBadgeDuration) : 0.0f);
    Hide();
}

void UnitLevelBadge::Hide() {
    // Routine and owner are cleared before the return, so the pooled badge carries nothing over
    // into its next use.
    StopRoutine(_coroutine);
    _coroutine = {};
    _owner = nullptr;
    ReturnToPool();
}

void UnitLevelBadge::LateUpdate() {
    MortalEntity* owner = _owner.Get();
    // Covers a badge that was never given a unit as well as one whose unit no longer exists.
    if (owner == nullptr) {
        Hide();
        return;
    }
    const GameConfig* config = Configs::Get<GameConfig>();
    const float lift = config != nullptr ? config->UnitLevelBadgeOffset : 0.0f;
    // The lift is in world units along the up axis: 0.5 raises the badge half a unit above the
    // health bar's point before projection.
    PlaceAtViewport(_rectTransform.Get(), owner->Position() + owner->GetHealthBarPosition() + Vector3::up() * lift);
}

}  // namespace Vantu::Entities::Bars
