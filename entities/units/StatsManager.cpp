/*
 * Keeps one settings pointer per kind and answers stats and targeting questions from it. Init
 * fills the order and the settings, and CacheTargets derives the two target tables from them; a
 * remote reload swaps pointers and derives the tables again. GetSettings hands out the shared
 * asset and writes to it, while GetStats returns a copy that callers may change freely. The
 * overpowered counters live in the inventory save instead: OperpowerUnit raises them and each game
 * over lowers those of the player's hand.
 */
#include "entities/units/StatsManager.h"

#include "core/managers/DifficultyManager.h"
#include "core/config/Configs.h"
#include "battle/config/DifficultyConfig.h"
#include "core/config/remote/RemoteService.h"
#include "entities/units/RemoteStatsConfig.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/Storages.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/StatsExtensions.h"
#include "core/managers/InventoryManager.h"
#include "meta/economy/LeaderboardManager.h"

#include <engine/core/StaticSlot.h>
#include <engine/resources/Resources.h>

#include <map>
#include <set>
#include <stdexcept>

namespace Vantu::Managers {

namespace {

using TargetSets = std::map<MortalEntityType, std::set<MortalEntityType>>;

// Kinds in load order with their settings; the order is the registry's own
// (a remote reload walks it), the map is only for look-ups.
StaticSlot<std::vector<MortalEntityType>> g_order("StatsManager.order");
// Every kind in g_order has a non-null entry here; CacheTargets relies on that when it calls at().
// The registry does not delete the assets it points to.
StaticSlot<std::map<MortalEntityType, MortalEntitySettings*>> g_settings("StatsManager.settings");
StaticSlot<TargetSets> g_priorities("StatsManager.priorities");
StaticSlot<TargetSets> g_unreachables("StatsManager.unreachables");

// A kind whose name is "Knight" gives "Data/Entities/KnightSettings".
std::string UnitPath(MortalEntityType type) {
    return std::string(StatsManager::PATH_TO_SETTINGS) + ToString(type) + "Settings";
}
std::string SpellPath(const char* name) { return std::string(StatsManager::PATH_TO_SPELLS) + name + "Settings"; }

// Has to run after every change to g_settings, since the targeting queries read only these cached
// sets and not the assets.
void CacheTargets() {
    // Fresh maps each time: a replaced asset's old preferences must not linger.
    TargetSets priorities;
    TargetSets unreachables;
    for (MortalEntityType type : *g_order) {
        const MortalEntityStats& stats = g_settings->at(type)->Stats;
        priorities[type] = std::set<MortalEntityType>(stats.PriorityTargets.begin(), stats.PriorityTargets.end());
        unreachables[type] =
            std::set<MortalEntityType>(stats.UnreachableTargets.begin(), stats.UnreachableTargets.end());
    }
    // Both tables are replaced only once they are complete, so an exception while building leaves
    // the old ones in place.
    g_priorities = std::move(priorities);
    g_unreachables = std::move(unreachables);
}

// Uses find rather than operator[], so asking about an unknown sender adds no empty entry.
bool Contains(const TargetSets& sets, MortalEntityType sender, MortalEntityType target) {
    auto it = sets.find(sender);
    return it != sets.end() && it->second.count(target) != 0;
}

bool IsSpellKind(MortalEntityType type) {
    return MortalEntityExtensions::GetMortalEntitySubType(MortalEntityExtensions::GetMortalEntityClass(type)) ==
           MortalEntityType::Spell;
}

}  // namespace

// The flag limits the clean-up to runs in which Init did subscribe.
StaticSlot<bool> StatsManager::_subscribed("StatsManager.subscribed", false, [](bool& subscribed) {
    if (subscribed) RemoteService::OnRemoteConfigsReloaded->Remove(STATIC_HANDLER(StatsManager::OnRemoteConfigsReloaded));
});

const std::vector<std::pair<MortalEntityType, std::string>>& StatsManager::SettingsPaths() {
    using T = MortalEntityType;
    // Built once, on the first call. The order of this list becomes the order of g_order.
    static const std::vector<std::pair<MortalEntityType, std::string>> paths = [] {
        std::vector<std::pair<MortalEntityType, std::string>> list;
        for (T type : {T::Knight, T::Bread, T::MiniBread, T::Archer, T::Wasp, T::MeleeBot, T::RangeBot, T::Scorpion,
                       T::Jellyfish, T::Cleric, T::Electro, T::Cannon, T::Wolf, T::Mammoth, T::Marksman,
                       T::Catapult, T::Bomb, T::Bomberman, T::Ninja, T::Shieldman, T::Ballista, T::CannonTemporary,
                       T::CastleDefence, T::KnightHero, T::ArcherHero, T::Dummy}) {
            list.emplace_back(type, UnitPath(type));
        }
        // The consumable fireball's asset is spelled with a capital B.
        list.emplace_back(T::FireballConsumSpell, SpellPath("FireBallConsumSpell"));
        for (T type : {T::ArrowsHeilSpell, T::RageSpell, T::MeteorSpell, T::FireballSpell, T::EnergyBottleSpell,
                       T::IceRainSpell, T::TotemSpell}) {
            list.emplace_back(type, SpellPath(ToString(type)));
        }
        return list;
    }();
    return paths;
}

void StatsManager::Init() {
    // Emptied first so that a second Init does not list kinds twice. This also drops remote
    // replacements until the next reload.
    g_order->clear();
    g_settings->clear();
    for (const auto& [type, path] : SettingsPaths()) {
        // A missing asset is logged by the loader; the kind then has no data.
        MortalEntitySettings* settings = Resources::Load<MortalEntitySettings>(path);
        // A skipped kind is in neither container: HasData is false, GetSettings throws, and a
        // remote reload does not add it because it walks g_order.
        if (settings == nullptr) continue;
        g_order->push_back(type);
        (*g_settings)[type] = settings;
    }
    CacheTargets();

    // Taken off first, so a second Init in the same run subscribes once.
    const Handler<> onGameOver = STATIC_HANDLER(StatsManager::OnGameOver);
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver - onGameOver;
    ServicesEvents::OnGameOver = ServicesEvents::OnGameOver + onGameOver;
    RemoteService::OnRemoteConfigsReloaded->Remove(STATIC_HANDLER(StatsManager::OnRemoteConfigsReloaded));
    RemoteService::OnRemoteConfigsReloaded->Add(STATIC_HANDLER(StatsManager::OnRemoteConfigsReloaded));
    _subscribed = true;
}

void StatsManager::OnRemoteConfigsReloaded() {
    auto* remote = Configs::Get<Remote::RemoteStatsConfig>();
    if (remote == nullptr) return;
    const std::vector<MortalEntityType> types = *g_order;
    for (MortalEntityType type : types) {
        MortalEntitySettings* replacement = nullptr;
        // A kind without a remote entry keeps its current pointer, which may be a replacement from
        // an earlier reload.
        if (remote->TryGetRemoteStats(type, replacement) && replacement != nullptr) (*g_settings)[type] = replacement;
    }
    CacheTargets();
}

bool StatsManager::HasData(MortalEntityType type) { return g_settings->count(type) != 0; }

// The writes below go to the shared asset, so a multiply factor set through the returned pointer
// lasts only until the next call for that kind, including one made through GetStats.
MortalEntitySettings* StatsManager::GetSettings(MortalEntityType type) {
    auto it = g_settings->find(type);
    if (it == g_settings->end()) throw std::runtime_error(std::string("Unknown MortalEntityType ") + ToString(type));
    MortalEntitySettings* settings = it->second;
    settings->Stats.SetMultiplyFactor(1.0f);
    if (IsSpellKind(type)) {
        // League index 0 gives level 2. It is worked out on each call, so a spell follows the
        // player's league without a new Init.
        const int level = LeaderboardManager::GetUserLeagueIndex() + 2;
        settings->Stats.SetCurrentLevel(level);
        settings->Stats.SetCurrentUpgradeLevel(level);
    }
    return settings;
}

MortalEntityStats StatsManager::GetStats(MortalEntityType type, ArmyType side) {
    const bool keepsAssetLevel = type == MortalEntityType::Dummy || IsSpellKind(type);
    // Taken as a copy, so the side's level set below never reaches the asset. For spells,
    // GetSettings has already filled in the level.
    MortalEntityStats stats = GetSettings(type)->Stats;
    if (keepsAssetLevel) return stats;
    switch (side) {
        case ArmyType::Enemy:
            return StatsExtensions::SetUpgradeLevel(stats, DifficultyManager::GetBotUnitCurrentUpgradeLevel(type));
        case ArmyType::Player: {
            const int level = InventoryManager::IsUnitUnlocked(type) ? InventoryManager::GetUnitCurrentUpgradeLevel(type)
                                                                     : InventoryManager::GetUnitStartLevel(type);
            return StatsExtensions::SetUpgradeLevel(stats, level);
        }
        // Any other side keeps the levels stored in the asset.
        default: return stats;
    }
}

bool StatsManager::IsTargetPriority(MortalEntityType sender, MortalEntityType target) {
    return Contains(*g_priorities, sender, target);
}

bool StatsManager::IsTargetUnreachable(MortalEntityType sender, MortalEntityType target) {
    return Contains(*g_unreachables, sender, target);
}

void StatsManager::OperpowerUnit(InventoryStorage::MortalEntitySave& save) {
    const DifficultyConfig* config = Configs::Get<DifficultyConfig>();
    if (config == nullptr) return;
    // The cast comes before the subtraction, so an empty list gives -1 instead of wrapping around,
    // and the counter is then never stepped up.
    const int last = static_cast<int>(config->StatsMultipliers.size()) - 1;
    // With a start of 2 and five multipliers, a counter at 0 goes to 2, 3 and 4 on successive
    // calls and then stays at 4, the last index. Only the passed record changes; writing it to
    // storage is left to the caller.
    if (save.OverpoweredLevels < config->StartOwerpowerLevel) {
        save.OverpoweredLevels = config->StartOwerpowerLevel;
    } else if (save.OverpoweredLevels < last) {
        ++save.OverpoweredLevels;
    }
}

int StatsManager::GetUnitOverpoweredLevels(MortalEntityType type) {
    return InventoryManager::GetEntitySave(type).OverpoweredLevels;
}

// Each finished game takes one level from the units in the player's hand, stopping at 0. The
// records are changed by reference, so one save after the loop stores them all.
void StatsManager::OnGameOver() {
    for (MortalEntityType type : InventoryManager::GetPlayerHandUnits()) {
        InventoryStorage::MortalEntitySave& save = InventoryManager::GetEntitySave(type);
        if (save.OverpoweredLevels > 0) --save.OverpoweredLevels;
    }
    Storages::Save<InventoryStorage>();
}

}  // namespace Vantu::Managers
