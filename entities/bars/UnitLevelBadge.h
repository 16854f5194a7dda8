#pragma once
#include "core/entity/Element.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;
class RectTransform;
class Text;

namespace Vantu::Entities {
class MortalEntity;
}

namespace Vantu::Entities::Bars {

/// The card level that pops up over a freshly drawn unit for a while
/// (GameConfig.UnitLevelBadgeDuration), following it; it goes back to its
/// pool at once when its unit is gone.
class UnitLevelBadge : public Element {
public:
    /// A badge of the unit's side over `unit` (none without a unit or a pool service).
    static UnitLevelBadge* ShowFor(MortalEntity* unit);

    void SetMortalEntity(MortalEntity* owner);
    /// Back to the pool; forgets the owner.
    void Hide();
    MortalEntity* Owner() const { return _owner.Get(); }

    int GetPoolStartElementsCount() const override { return 5; }
    void OnTakeFromPool() override;
    void OnReturnedToPool() override;
    void LateUpdate() override;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;

private:
    Routine DelayedHide();
    void ShowLevelParent(bool shown);

    Ref<::GameObject> _levelParent;
    Ref<::Text> _levelText;
    Ref<MortalEntity> _owner;
    Ref<::RectTransform> _rectTransform;
    RoutineHandle _coroutine;
};

/// The player's colours.
class PlayerUnitLevelBadge : public UnitLevelBadge {};
/// The enemy's colours.
class EnemyUnitLevelBadge : public UnitLevelBadge {};

}  // namespace Vantu::Entities::Bars
