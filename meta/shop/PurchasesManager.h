#pragma once

namespace Vantu::Managers {

/// The store's side of the meta game. Until the store and the purchases
/// config exist, `Initialize` only records that start-up asked for it.
class PurchasesManager {
public:
    /// Starts the store's delayed initialisation and returns at once.
    static void Initialize();
    static bool InitializeRequested();
};

}  // namespace Vantu::Managers
