#pragma once

namespace Vantu {

struct BotSettings;

/// The remote values the levels manager reads: the default level duration
/// and the per-level bot overrides. They come from the remote service's
/// reader, else the one a test provided, else straight from the publisher
/// SDK's record (early start-up).
class RemoteLevelValues {
public:
    /// The remote `DefaultLevelDuration`, `fallback` when the reader has none.
    static int DefaultLevelDuration(int fallback);
    /// Writes the bot logic and activation delay of the first remote
    /// override for `level` into `settings`; leaves them as they are when
    /// the remote value, its list or an entry for the level is missing.
    /// A remote text that does not read is logged and ignored.
    static void ApplyLevelOverride(int level, BotSettings& settings);
};

}  // namespace Vantu
