/*
 * Adds the refill display to the energy bar: the amount is written once per show, while the
 * countdown is refreshed every frame from MissionEnergyManager.
 */
#include "ui/widgets/wallets/WalletMissionEnergyUI.h"

#include "core/managers/MissionEnergyManager.h"
#include "ui/widgets/UIHelper.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>

namespace Vantu::UI {

using Managers::MissionEnergyManager;

VANTU_DEFINE_FIELDS(WalletMissionEnergyUI, WalletPartOf<WalletMasterMissionEnergy>, _refillContainer, _refillTime,
                    _refillAmount)

void WalletMissionEnergyUI::OnShowed() {
    // A refill value of 5 would read "+5".
    if (::Text* amount = _refillAmount.Get()) amount->SetText(Format("+{0}", MissionEnergyManager::ENERGY_REFILL_VALUE));
    WalletPartOf<WalletMasterMissionEnergy>::OnShowed();
}

void WalletMissionEnergyUI::LateUpdate() {
    WalletPartOf<WalletMasterMissionEnergy>::LateUpdate();
    // Read before any early return, because this call also grants a unit that is due.
    const int64_t seconds = MissionEnergyManager::NextEnergyUpdateSeconds(true);
    const bool pending = seconds > 0;
    if (GameObject* container = _refillContainer.Get()) container->SetActive(pending);
    // With nothing pending, the container is already hidden and the time text keeps its last
    // value.
    if (!pending) return;
    if (::Text* time = _refillTime.Get()) time->SetText(UIHelper::FormateTimeMS(seconds));
}

}  // namespace Vantu::UI
