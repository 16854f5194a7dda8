#pragma once
#include "ui/framework/panels/UIElement.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

class UnitCard;

/// The upgrade-available badge inside a card's template. It shows where
/// upgrades are made (the inventory screen, the pre-battle information and
/// the upgrade-deck guide popups) on a player's card that has the cards for
/// its next level; green when the coins cover the upgrade, yellow when not.
/// It refreshes itself when card or coin counts change.
class UnitCardUpgradeInfo : public UIElement {
public:
    void UpdateInfo();

    void Subscribe() override;
    void Unsubscribe() override;

    VANTU_FIELDS(UIElement, _upgradeGo, _upgradeGoGreen, _upgradeGoYellow)
    const char* TypeName() const override { return "UnitCardUpgradeInfo"; }

protected:
    void Awake() override;
    void OnEnable() override;

    Ref<GameObject> _upgradeGo;
    Ref<GameObject> _upgradeGoGreen;
    Ref<GameObject> _upgradeGoYellow;
    /// The nearest card above the badge, found when created.
    Ref<UnitCard> _parentCard;

private:
    /// Whether the screen or a popup where cards are upgraded is up.
    static bool IsUpgradePlace();
};

}  // namespace Vantu::UI
