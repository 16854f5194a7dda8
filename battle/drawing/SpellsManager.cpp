/*
 * Keeps the spell reload timers of both sides and answers which spells are unlocked. Init ties two
 * handlers to the service events: a game start resets both sides' timers, and each game update
 * takes the frame time off them. The public timer methods reach the same shared state through
 * GetArmySpells. Unlock questions do not touch the timers; they compare the spell's MetaConfig
 * entry with the location, the castle building and a level.
 */
#include "battle/drawing/SpellsManager.h"

#include "core/app/ILocationsService.h"
#include "core/app/ISceneService.h"
#include "core/app/PlayerLevel.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/ServicesEvents.h"
#include "core/events/VEvent.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "meta/config/MetaConfig.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>
#include <engine/loop/Time.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Vantu::Managers {

namespace {

struct State {
    ArmySpells player{ArmyType::Player};
    ArmySpells enemy{ArmyType::Enemy};
};
StaticSlot<State> g_state("SpellsManager");

// IsSomeSpellAvailableAtLevel looks at these alone; a spell left out does not count there.
constexpr std::array SOME_SPELLS{MortalEntityType::FireballSpell, MortalEntityType::ArrowsHeilSpell,
                                 MortalEntityType::RageSpell};

/// The spell's unlock entry; a spell without one unlocks like an all-zero entry.
MetaConfig::UnitUnlockData GetSpellUnlockData(MortalEntityType spellType) {
    if (const MetaConfig* config = Configs::Get<MetaConfig>()) {
        for (const MetaConfig::UnitUnlockData& data : config->SpellUnlockDatas) {
            // The first entry wins if a type is listed twice.
            if (data.EntityType == spellType) return data;
        }
    }
    MetaConfig::UnitUnlockData none;
    none.EntityType = spellType;
    return none;
}

bool IsSpellLevelType() {
    // A level kind not named here gets no spells during its battles.
    return LevelsManager::IsDefaultLevel() || LevelsManager::IsJourneyLevel() || LevelsManager::IsRevengeLevel() ||
           LevelsManager::IsDefenseLevel() || LevelsManager::IsPvPLevel();
}

void OnStartGame(bool) {
    // Read once for both sides, so they start on equal terms.
    const float multiplier = ArmySpells::FirstSpellTimeMultiplier();
    g_state->player.ResetTimer(multiplier);
    g_state->enemy.ResetTimer(multiplier);
}

// Every frame, in every scene: reloads go on between battles until the next start resets them.
void OnGameUpdated() {
    // This is scaled time: at a time scale of 0.5 an 8 second reload takes 16 real seconds, and at
    // 0 it stands still.
    const float delta = Time::deltaTime();
    g_state->player.MinusTime(delta);
    g_state->enemy.MinusTime(delta);
}

}  // namespace

void SpellsManager::Init() {
    // Until Init has run, neither event reaches the timers.
    SubscribeOnce(ServicesEvents::OnStartGame, STATIC_HANDLER(OnStartGame));
    SubscribeOnce(ServicesEvents::OnGameUpdated, STATIC_HANDLER(OnGameUpdated));
}

bool SpellsManager::IsSpellAvailable(MortalEntityType spellType) {
    ISceneService* scene = Services::Scene();
    const bool inGame = scene != nullptr && scene->IsGameScene();
    // In a battle of another kind (a bonus level) no spell is cast.
    if (inGame && !IsSpellLevelType()) return false;
    return IsSpellAvailableAtLevel(spellType, PlayerLevel());
}

bool SpellsManager::IsSpellAvailableAtLevel(MortalEntityType spellType, int level) {
    ILocationsService* locations = Services::Locations();
    // Without a locations service the player counts as being at location 0.
    const int location = locations != nullptr ? locations->GetCurrentLocationIndex() : 0;
    return GetSpellUnlockData(spellType).UnlockInfo.IsReached(location, InventoryManager::GetCurrentCastleBuildingIndex(),
                                                              level);
}

bool SpellsManager::IsSomeSpellAvailableAtLevel(int level) {
    for (MortalEntityType spell : SOME_SPELLS) {
        if (IsSpellAvailableAtLevel(spell, level)) return true;
    }
    return false;
}

// Unlike IsSpellAvailable, this does not look at the level kind, so it can be true during a bonus
// battle.
bool SpellsManager::IsSomeSpellAvailable() { return IsSomeSpellAvailableAtLevel(PlayerLevel()); }

int SpellsManager::GetSpellUnlockBase(MortalEntityType spellType) {
    return GetSpellUnlockData(spellType).UnlockInfo.UnlockBase;
}

int SpellsManager::GetSpellUnlockIndex(MortalEntityType spellType) {
    return GetSpellUnlockData(spellType).UnlockInfo.UnlockIndex;
}

// The result refers to the live timers, so a change made through it is seen by every other reader.
ArmySpells& SpellsManager::GetArmySpells(ArmyType side) {
    if (side == ArmyType::Player) return g_state->player;
    if (side == ArmyType::Enemy) return g_state->enemy;
    throw std::out_of_range(std::string("No spell timers are kept for the side ") + ToString(side));
}

void SpellsManager::ResetSpellTime(ArmyType side, MortalEntityType spellType, float multiplier) {
    GetArmySpells(side).ResetTimer(spellType, multiplier);
}

bool SpellsManager::IsSpellReady(ArmyType side, MortalEntityType spellType) {
    // Answered before GetArmySpells, which throws for Neutral. GetSpell01Progress has no such
    // test, so it must be called for Player or Enemy only.
    if (side == ArmyType::Neutral) return false;
    return GetArmySpells(side).GetSpell(spellType).IsReady;
}

float SpellsManager::GetSpell01Progress(ArmyType side, MortalEntityType spellType) {
    return GetArmySpells(side).GetSpell(spellType).Get01Progress();
}

}  // namespace Vantu::Managers
