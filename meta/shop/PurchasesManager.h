#pragma once

namespace Vantu::Managers {

/// The store's side of the meta game. Until the store exists, `Initialize`
/// only records that start-up asked for it.
class PurchasesManager {
public:
    /// Starts the store's delayed initialisation and returns at once.
    static void Initialize();
    static bool InitializeRequested();
    /// Whether a no-ads purchase is still running: the game clock minus the
    /// stored purchase time is below the configured no-ads duration.
    static bool IsNoAdsPurchased();
};

}  // namespace Vantu::Managers
