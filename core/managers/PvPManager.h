#pragma once
#include <cstdint>

namespace Vantu::Managers {

/// The PvP tickets: how many a player may hold and when the next one comes
/// back. Static; the count lives in the wallet, the reload stamp in the game
/// record, both in seconds of the game clock. Only what the ticket counter
/// reads is here (no once-a-second refill, no match start).
// STAND-IN: PvP flow
class PvPManager {
public:
    /// The managers' bootstrap calls it at every game start: a save that has
    /// never been filled (a negative count) starts with the maximum.
    static void Init();

    /// The config's maximum (10 without a config).
    static int GetMaxTickets();
    /// Seconds of one ticket's reload (60 without a config).
    static int GetOneTicketReloadTime();
    /// Seconds until the next ticket: the reload stamp plus one reload time
    /// minus now. Zero or negative when one is due.
    static int64_t GetTicketsReloadTime();
    /// Fills the stored tickets to the maximum and saves the game record.
    static void ResetPvPTickets();

    /// Whether the battle being prepared or played is a PvP one; set by the
    /// PvP match start (and tests), read by the levels manager.
    static bool IsPvPMode();
    static void SetPvPMode(bool pvpMode);
};

}  // namespace Vantu::Managers
