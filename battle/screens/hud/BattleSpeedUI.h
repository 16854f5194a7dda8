#pragma once
#include "core/types/EntityTypes.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

class Animator;
class GameObject;
class RectTransform;

namespace Vantu::Entities {
class Tower;
}  // namespace Vantu::Entities

namespace Vantu::UI {

/// The double-speed bar of the battle and the out-of-energy title, which
/// hangs for a while over the first tower of the side that ran out.
class BattleSpeedUI : public ScreenPartUI {
public:
    static constexpr const char* ANIMATOR_STATE_SHOW = "Show";
    static constexpr const char* ANIMATION_TITLE_SHOW = "Show";
    static constexpr const char* ANIMATION_TITLE_HIDE = "Hide";
    static constexpr float TITLE_LIFETIME = 5.0f;

    bool IsTitleShown() const;
    Entities::Tower* TowerTarget() const { return _towerTarget.Get(); }

    void OnShowed() override;
    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "BattleSpeedUI"; }

protected:
    void LateUpdate() override;

private:
    void OnBattleSpeedChanged(bool fast);
    void OnEnergyOver(ArmyType side);
    void SetTitleShown(bool shown);
    Routine TitleLife();

    Vector3 _offsetTowerTitle{0.0f, 6.0f, 0.0f};
    Ref<::Animator> _viewBar;
    Ref<::RectTransform> _viewTitle;
    Ref<::GameObject> _holderPlayer;
    Ref<::GameObject> _holderEnemy;
    Ref<Entities::Tower> _towerTarget;
    RoutineHandle _titleLife;
};

}  // namespace Vantu::UI
