#pragma once
#include <cstdint>
#include <functional>

namespace Vantu::Managers {

/// The PvP tickets and the PvP match flow. Static; the count lives in the
/// wallet, the reload stamp in the game record, both in seconds of the game
/// clock. One ticket pays one match; tickets come back one at a time, once a
/// second the updater checks whether one is due, up to the maximum.
class PvPManager {
public:
    /// What the manager shows through the screens above it; the composition
    /// root fills them. Unset, the manager only skips the showing.
    struct Popups {
        /// The popup that sells tickets, for a match asked with none left.
        std::function<void()> ShowTicketsBuy;
        /// Queues on the menu the pre-battle popup of a PvP match whose start
        /// button runs `start`.
        std::function<void(std::function<void()> start)> OfferNextMatch;
    };
    static Popups& GetPopups();

    /// The managers' bootstrap calls it once per run: it subscribes to the
    /// game's start (a new save's first stock, the updater) and to the end
    /// and leaving of a battle (the next match's offer).
    static void Init();

    /// The tickets the wallet holds.
    static int GetCurrentTicketsCount();
    /// The config's maximum (10 without a config).
    static int GetMaxTickets();
    /// Seconds of one ticket's reload (60 without a config).
    static int GetOneTicketReloadTime();
    /// Seconds until the next ticket: the reload stamp plus one reload time
    /// minus now. Zero or negative when one is due.
    static int64_t GetTicketsReloadTime();
    /// Fills the stored tickets to the maximum and saves the game record.
    static void ResetPvPTickets();

    /// The updater's step: adds every ticket that is due, never past the
    /// maximum, and moves the stamp on by one reload time per ticket.
    static void UpdatePvP();
    /// The PvP start: with no ticket left the buying popup shows and nothing
    /// else happens; otherwise the PvP flag is set, match making starts and
    /// one ticket is spent (a full stock starts the reload clock now).
    static void StartPvPMode();

    /// Whether the battle being prepared or played is a PvP one; set by the
    /// PvP match start and the PvP pre-battle popup, read by the levels manager.
    static bool IsPvPMode();
    static void SetPvPMode(bool pvpMode);

    /// Takes the subscriptions off, stops the updater and forgets the run state.
    static void ResetForTests();

private:
    static void ResetSubscriptions();
};

}  // namespace Vantu::Managers
