#pragma once
// What the building sequence asks of the services and the UI, answering
// safely when a service or a panel is not there.

#include "core/types/PanelKind.h"

namespace Vantu::BuildingMeta::SequenceSupport {

/// The bricks in the wallet (the global count); 0 without a wallet.
int WalletBricks();
/// Whether the building tutorial has been shown.
bool IsBuildingTutorialShowed();
/// Whether the rivals popup has changes to show.
bool RivalsPopupHasChanges();
/// The filed popup of `kind` is active; a popup that is not filed never is.
bool IsPopupActive(PanelKind kind);
/// The current screen is of `kind`.
bool IsScreen(PanelKind kind);
/// Makes the screen of `kind` current, clearing the previous one's parts.
void ChangeScreen(PanelKind kind);
/// Shows the popup of `kind` at once; false when there is no UI.
bool ShowPopup(PanelKind kind);
/// The interstitial advertisement check after a building.
void ShowAfterBuildingInterstitial();

}  // namespace Vantu::BuildingMeta::SequenceSupport
