#pragma once
#include "core/storage/CastlesStorage.h"
#include "meta/castle/BuildHub.h"

namespace Vantu::Configs {
struct CastleData;
}

namespace Vantu::Managers {

/// The castle progression: which castle is current, the tuning record of a
/// castle, how the current castle's bricks divide among its build parts, how
/// far it is built, spending bricks on it, the raid-damage flag and the stars
/// paid for finished parts. Static; it keeps no state of its own and reads
/// the castles save and config afresh on every call.
class CastlesManager {
public:
    using CastleSave = CastlesStorage::CastleSave;
    using BuildHub = BuildingMeta::BuildHub;
    using BuildPartWeight = BuildHub::BuildPartWeight;

    /// The managers' bootstrap calls it; the castles need no set-up of their own.
    static void Init();

    /// The number of castle entries minus 1; with none, castle 0 is begun first.
    static int GetCurrentCastleIndex();
    /// The current castle is the first one (index 0, or none begun yet).
    /// Asks without beginning a castle, so reading it never resets the
    /// level counters a new castle save starts over.
    static bool IsFirstCastle();
    /// Entry `index` of the castle saves; throws std::out_of_range past them.
    static CastleSave& GetCastleSave(int index);
    static CastleSave& GetCurrentCastleSave();

    /// The tuning record of castle `index`: the tutorial castles once, then
    /// the loop castles over and over. Without a castles config, or for an
    /// index the config cannot answer (negative, or past the tutorial castles
    /// with no loop castles), an empty record (every value 0) and an error log.
    static const Configs::CastleData& GetCastleData(int index);
    static const Configs::CastleData& GetCurrentCastleData();
    static const Configs::CastleData& GetNextCastleData();
    static int GetCurrentCastleBricksCost();

    /// The build parts of the current location's castle template; null when
    /// the location has none.
    static const BuildHub* GetCurrentBuildHub();
    static float GetCurrentBuildPartsWeightSum();
    /// The part's share of the castle's bricks, rounded half to even. 0 when
    /// the current castle's parts weigh nothing.
    static int GetCurrentBuildPartCost(const BuildPartWeight& buildPart);
    /// Each part is rounded by itself, so this may differ from the castle's
    /// bricks cost by a few bricks.
    static float GetCurrentBuildPartsCostSum();
    /// The share of the castle's bricks built if `additiveBricks` more were
    /// built, within 0..1; 0 for a castle that costs nothing.
    static float GetCastleBuildProgress(int additiveBricks);
    /// The number of parts fully paid (a part paid exactly counts as built).
    static int GetCurrentCastleBuildingIndex();
    /// The index of the part being built: a part paid exactly is still the
    /// current one until a brick goes beyond it.
    static int GetCurrentCastlePartId();

    /// Builds `bricksCount` bricks from the wallet into the current castle,
    /// or with a negative count takes them out of the castle back into the
    /// wallet. The castle never drops below 1 spent brick; the wallet gets
    /// back only the bricks the castle actually gave up.
    /// `countsAttempt` false: a later spend of a build already counted (a
    /// build spends part by part).
    static void SpendBricks(int bricksCount, bool countsAttempt = true);
    static void SetIsDamagedByInvasion(bool isDamaged);
    /// The current castle's flag, and only while raids are enabled.
    static bool IsDamagedByInvasion();

    /// Appends a castle entry with the given index, saves the castles record,
    /// and sends the player back to the first level of the castle's location:
    /// the level within the location, the passed default levels of the
    /// location and the extra-bot cycle start again from 0.
    static void CreateCastleSave(int dataIndex);
    /// Appends the castle after the current one.
    static void CreateNextCastleSave();

    /// Stars for finishing part `partId` of `buildHub`; the last part also
    /// pays the castle's completion stars.
    static int GetCurrentBuildPartReward(const BuildHub& buildHub, int partId);
};

}  // namespace Vantu::Managers
