#include "battle/screens/GameUI.h"

#include <engine/core/Transform.h>

namespace Vantu::UI {

void GameUI::Show(bool animated) {
    BattleUI::SetInstance(this);
    ScreenUI::Show(animated);
}

void GameUI::OnHidden() {
    BattleUI::ClearInstance(this);
    ScreenUI::OnHidden();
}

void GameUI::OnDestroy() {
    BattleUI::ClearInstance(this);
    ScreenUI::OnDestroy();
}

// STAND-IN: battle screens
void GameUI::SpawnEnergyCloud(Entities::MortalEntity* /*entity*/, float /*energyGain*/) {}
// STAND-IN: battle screens
void GameUI::SpawnTargetCloud(Entities::MortalEntity* /*entity*/, Entities::MortalEntity* /*target*/) {}
// STAND-IN: battle screens
void GameUI::SpawnOneShotCloud(Entities::MortalEntity* /*target*/) {}

void GameUI::Attach(Entity* element, bool lastSibling) { AttachUnder(transform(), element, lastSibling); }

}  // namespace Vantu::UI
