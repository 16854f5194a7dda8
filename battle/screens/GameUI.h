#pragma once
#include "core/app/BattleUI.h"
#include "ui/framework/panels/ScreenUI.h"

namespace Vantu::UI {

/// The battle screen. While shown it is where the battle entities' bars,
/// badges and clouds go (the current battle UI).
class GameUI : public ScreenUI, public IBattleUI {
public:
    PanelKind Kind() const override { return PanelKind::Game; }

    void Show(bool animated) override;
    void OnHidden() override;

    // STAND-IN: battle screens
    void SpawnEnergyCloud(Entities::MortalEntity* entity, float energyGain) override;
    void SpawnTargetCloud(Entities::MortalEntity* entity, Entities::MortalEntity* target) override;
    void SpawnOneShotCloud(Entities::MortalEntity* target) override;
    /// Under the screen's root: first child (beneath the HUD) or last (above it).
    void Attach(Entity* element, bool lastSibling) override;

protected:
    void OnDestroy() override;
};

}  // namespace Vantu::UI
