// The battle hand's energy shading: a card the player cannot afford yet
// turns grey, with a fill that shrinks as energy comes in.
#include "ui/widgets/cards/UnitCard.h"

#include "core/managers/DrawEnergyManager.h"
#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"

namespace Vantu::UI {

void UnitCard::Update() {
    Element::Update();
    if (!_checkEnergy || _entityType == MortalEntityType::None) return;
    IUIController* ui = Services::UI();
    if (ui == nullptr || !ui->IsScreen(PanelKind::Game)) return;
    ApplyEnergyShading();
}

void UnitCard::ApplyEnergyShading() {
    const float energy = Managers::DrawEnergyManager::GetCurrentEnergy(ArmyType::Player);
    const float cost = _entityStats.EnergyCost;
    Image* fill = _inactiveFill.Get();
    Image* outline = _inactiveOutline.Get();
    if (energy >= cost) {
        if (_isSelected) {
            SetSelectedColor();
        } else {
            SetNativeColor();
        }
        if (fill != nullptr) fill->SetFillAmount(0.0f);
        if (outline != nullptr) outline->SetEnabled(false);
        return;
    }
    SetInactiveColor();
    if (fill != nullptr) fill->SetFillAmount(1.0f - energy / cost);
    if (outline != nullptr) outline->SetEnabled(true);
}

}  // namespace Vantu::UI
