#pragma once

namespace Vantu::Configs {
struct CastleData;
}

namespace Vantu::Managers {

/// The castles the player has begun, as far as the save migration needs
/// them: each castle is one entry of the castles save, the last entry being
/// the current castle. Static; it keeps no state between calls and reads the
/// save afresh each time.
class CastlesManager {
public:
    /// The managers' bootstrap calls it; the castles need no set-up of their own.
    // STAND-IN: castles
    static void Init() {}

    /// The number of castle entries minus 1; with none, castle 0 is begun first.
    static int GetCurrentCastleIndex();
    /// The current castle is the first one (index 0, or none begun yet).
    /// Asks without beginning a castle, so reading it never resets the
    /// level counters a new castle save starts over.
    static bool IsFirstCastle();
    /// Appends the castle after the current one.
    static void CreateNextCastleSave();
    /// Appends a castle entry with the given index, saves the castles record,
    /// and sends the player back to the first level of the castle's location:
    /// the level within the location, the passed default levels of the
    /// location and the extra-bot cycle start again from 0.
    static void CreateCastleSave(int dataIndex);
    /// The config record of the current castle: the tutorial castles first,
    /// then the loop castles over and over. Without a castles config, or
    /// with no castle in it, an empty record (every reward 0).
    // STAND-IN: castles
    static const Configs::CastleData& GetCurrentCastleData();
};

}  // namespace Vantu::Managers
