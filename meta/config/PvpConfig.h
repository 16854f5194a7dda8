#pragma once
#include "core/config/Config.h"
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Configs {

/// The player-versus-player tickets: how many a player can hold and how
/// long one takes to come back. Read by the PvP manager.
class PvpConfig : public Config {
public:
    int MaxPvpTicketsCount = 10;
    /// Seconds per ticket.
    int PvpTicketReloadTime = 60;

    VANTU_FIELDS(Config, MaxPvpTicketsCount, PvpTicketReloadTime)
};

}  // namespace Vantu::Configs
