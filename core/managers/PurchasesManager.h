#pragma once

namespace Vantu::Managers {

/// The store's side of the meta game. `Initialize` and `RestorePurchases`
/// only record that they were asked for.
// STAND-IN: store
class PurchasesManager {
public:
    /// Starts the store's delayed initialisation and returns at once.
    static void Initialize();
    static bool InitializeRequested();
    /// Asks the store to restore the player's earlier purchases (the
    /// settings' restore button).
    static void RestorePurchases();
    /// How many restores were asked for since start-up.
    static int RestorePurchasesRequests();
    /// Whether a no-ads purchase is still running: the game clock minus the
    /// stored purchase time is below the configured no-ads duration.
    static bool IsNoAdsPurchased();
    /// Starts the no-ads period (a NoAds reward).
    // STAND-IN: store
    static void PurchaseNOADS() {}
};

}  // namespace Vantu::Managers
