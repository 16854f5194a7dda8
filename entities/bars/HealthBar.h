#pragma once
#include "entities/bars/MortalEntityBar.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;
class Text;

namespace Vantu::Entities::Bars {

/// Current over maximum health of its owner. Shown once the owner is hurt
/// and kept for the rest of its life (never hidden again at full health);
/// hidden when the owner dies. Shows the owner's card level when it has one.
class HealthBar : public MortalEntityBar {
public:
    void SetMortalEntity(MortalEntity* owner) override;
    void Hide() override;
    Vector3 GetBarPosition() const override;
    float GetTargetProgress() const override;

    int GetPoolStartElementsCount() const override { return 20; }

    VANTU_DECLARE_FIELDS()

protected:
    bool ShouldShow() const override;
    bool ShouldHide() const override;

    Ref<::Text> _levelText;
    Ref<::GameObject> _levelParent;
};

class HealthBar2D : public Bar2D<HealthBar> {};
/// The player's colours.
class PlayerHealthBar2D : public HealthBar2D {};
/// The enemy's colours.
class EnemyHealthBar2D : public HealthBar2D {};
/// Larger bars over the towers: one per side.
class PlayerTowerHealthBar2D : public PlayerHealthBar2D {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};
class EnemyTowerHealthBar2D : public EnemyHealthBar2D {
public:
    int GetPoolStartElementsCount() const override { return 1; }
};

}  // namespace Vantu::Entities::Bars
