#include "meta/progress/VersionService.h"

#include "core/app/EngineConstants.h"
#include "core/config/Configs.h"
#include "battle/config/LevelsConfig.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/Storages.h"
#include "core/util/Debug.h"
#include "meta/castle/CastlesManager.h"

#include <engine/core/StaticSlot.h>

#include <string>

namespace Vantu {
namespace {

StaticSlot<IVersionService*> g_instance("VersionService", nullptr);


/// The card level a story level gives the opponent's unit of `type`; 0 when it has none.
int UnitLevelIn(const LevelData& level, MortalEntityType type) {
    for (const UnitData& unit : level.UnitDatas) {
        if (unit.UnitType == type) return unit.Level;
    }
    return 0;
}

/// Leaves exactly `castleIndex` (1 or more) entries: those before the found
/// castle as they are, the found castle's own entry begun afresh when the
/// list was longer.
void FitCastles(int castleIndex) {
    auto& castles = CastlesStorage::Data().CastleSaves;
    if (static_cast<int>(castles.size()) > castleIndex) castles.resize(static_cast<std::size_t>(castleIndex - 1));
    while (static_cast<int>(castles.size()) < castleIndex) {
        // On an empty list the manager's own first castle is the next entry;
        // asking it for the "next" one there would add two.
        if (castles.empty()) {
            Managers::CastlesManager::GetCurrentCastleIndex();
        } else {
            Managers::CastlesManager::CreateNextCastleSave();
        }
    }
}

}  // namespace

IVersionService* VersionService::Instance() { return *g_instance; }

void VersionService::Start() {
    g_instance = this;
    CheckUpdates();
}

void VersionService::OnDestroy() {
    if (*g_instance == this) g_instance = nullptr;
}

void VersionService::CheckUpdates() {
    if (GameStorage::Data().CurrentVersionIndex >= CURRENT_VERSION) return;
    // A save whose version could not be read says nothing about its layout:
    // migrating it would move a player who needs no move. It is taken as current.
    if (!Storages::Get<GameStorage>().readWhole()) {
        Debug::LogWarning("VersionService: the game save was not read whole; no migration, taken as version " +
                          std::to_string(CURRENT_VERSION));
    } else if (GameStorage::Data().Level > EngineConstants::LEVEL_INDEXING_STARTS_FROM && !MigrateLevels()) {
        return;  // tried again at the next start, with the data mended
    }
    GameStorage::Data().CurrentVersionIndex = CURRENT_VERSION;
    Storages::Save<GameStorage>();
}

bool VersionService::MigrateLevels() {
    const LevelsConfig* config = Configs::Get<LevelsConfig>();
    if (config == nullptr) {
        Debug::LogError("VersionService: the LevelsConfig asset is missing; the save is not migrated");
        return false;
    }
    const std::vector<LevelData>& levels = config->TutorialLevels;
    const int levelCount = static_cast<int>(levels.size());

    int targetLevelIndex = 0;
    int castleIndex = 0;
    int firstLevelInCastle = 0;
    for (const InventoryStorage::MortalEntitySave& entity : InventoryStorage::Data().EntitySaves) {
        if (!entity.IsUnlocked || entity.UpgradeLevel < 1) continue;
        for (int index = targetLevelIndex; index < levelCount; ++index) {
            const LevelData& level = levels[static_cast<std::size_t>(index)];
            if (level.CastleIndex > castleIndex) {
                castleIndex = level.CastleIndex;
                firstLevelInCastle = index;
            }
            const int unitLevel = UnitLevelIn(level, entity.EntityType);
            if (unitLevel >= 1 && unitLevel >= entity.UpgradeLevel) {
                targetLevelIndex = index;
                break;
            }
        }
    }

    GameStorage::GameStorageData& game = GameStorage::Data();
    const int castleCount = static_cast<int>(CastlesStorage::Data().CastleSaves.size());
    Debug::LogError(::Format("Migration succeeded - target level {0} from {1}, castle {2} from {3}, "
                             "first level in castle and resulted level {4}",
                             targetLevelIndex, game.Level, castleIndex, castleCount, firstLevelInCastle));

    // Castle 0 means no castle was found at all (no unit qualified, or no
    // story level names a castle): there is nowhere to move the player, and
    // sending them back to level 1 beside the castles they had would lose
    // their progress, so the level and the castles stay as they are.
    if (castleIndex >= 1) {
        game.Level = firstLevelInCastle + EngineConstants::LEVEL_INDEXING_STARTS_FROM;
        game.LevelIndexInLocation = 0;
        FitCastles(castleIndex);
    }

    Storages::Save<CastlesStorage>();
    Storages::Save<GameStorage>();
    return true;
}

}  // namespace Vantu
