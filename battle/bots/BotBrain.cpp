/*
 * Runs the wave and spell routines of one opponent and deals out how many spells it may cast. Init
 * stores the drawer, starts both routines and hooks up the events. The spell routine then shuffles
 * the spells, prepares their logics, hands out uses and advances the logics in turn until
 * BrakeBrain is set or the side has no living tower. The budget of uses comes from a remote range
 * if there is one, else from a default by logic type. UpdateSpellsCount runs at the routine's
 * start and on each difficulty change, with _lastSpellsCount carrying what was handed out before.
 */
#include "battle/bots/BotBrain.h"

#include "battle/bots/SmartBotDifficulty.h"
#include "battle/config/SmartBotConfig.h"
#include "battle/drawing/SpellsManager.h"
#include "core/app/BattleSequence.h"
#include "core/app/PlayerLevel.h"
#include "core/config/Configs.h"
#include "core/config/remote/BotEffectiveness.h"
#include "core/config/remote/WithRemoteVariables.h"
#include "core/events/GameEvents.h"
#include "core/managers/BotsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/util/ArrayExtension.h"
#include "core/util/Debug.h"

#include <engine/loop/Time.h>
#include <engine/loop/Waits.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace Vantu {

namespace {

/// Uses a logic type gets when no remote entry names it: none for the two
/// easiest, a few on every third story level for the others.
int DefaultSpellsPerLevel(BotLogicType logicType) {
    switch (logicType) {
        case BotLogicType::Easy:
        case BotLogicType::Medium: return 0;
        case BotLogicType::MediumPlus:
        case BotLogicType::Hard:
        case BotLogicType::HardPlus:
        case BotLogicType::Insane:
        // The upper bound is exclusive, so story level 6 gives 2 or 3 uses, while level 7 gives 1.
        case BotLogicType::InsanePlus: return PlayerLevel() % 3 == 0 ? Random::Range(2, 4) : 1;
    }
    return 1;
}

/// The remote [min, max) range of uses for the logic type, when an entry names it.
std::optional<std::pair<int, int>> RemoteSpellsRange(BotLogicType logicType) {
    std::optional<std::pair<int, int>> range;
    // The callback fills a local of this function, so it has to run before WithRemoteVariables
    // returns.
    Remote::WithRemoteVariables([logicType, &range](Remote::RemoteVariables& variables) {
        const Remote::BotEffectiveness* effectiveness = nullptr;
        try {
            // A failed read is logged and leaves the range empty, so GetSpellsPerLevel falls back
            // to the default instead of the exception ending the spell routine.
            effectiveness = variables.GetJsonValue<Remote::BotEffectiveness>();
        } catch (const std::exception& error) {
            Debug::LogError(std::string("BotEffectiveness: ") + error.what());
            return;
        }
        if (effectiveness == nullptr) return;
        if (const auto* entry = effectiveness->GetBotSpellSettingsByLogicType(logicType)) {
            range = std::pair{entry->MaxSpellsPerLevelMin, entry->MaxSpellsPerLevelMax};
        }
    });
    return range;
}

/// The logic type of the smart bot's difficulty level in force; the current
/// logic type itself when no smart-bot config lists levels.
BotLogicType CurrentDifficultyLogicType() {
    const auto* config = Configs::Get<SmartBot::SmartBotConfig>();
    if (config == nullptr || config->BotDifficulty.DifficultyLevels.empty()) {
        return Managers::BotsManager::GetCurrentBotLogicType();
    }
    return config->BotDifficulty.GetCurrentDifficulty().BotType;
}

// On any other level the spell routine ends after its first frame with _currentBotSpells unfilled,
// and UpdateSpellsCount then hands out nothing.
bool IsSpellsLevel() { return Managers::LevelsManager::IsDefaultLevel() || Managers::LevelsManager::IsPvPLevel(); }

}  // namespace

// A further spell needs its entry in the map before the spell routine copies the keys; one added
// later is not walked.
BotBrain::BotBrain() { Spells[MortalEntityType::FireballSpell] = std::make_unique<BotClusterSpellLogic>(); }

BotBrain::~BotBrain() = default;

void BotBrain::Init(const EnemyDrawerInfo& drawerInfo) {
    // Must come first: GetArmyType and Drawer both read DrawerInfo, and InitDrawer and the
    // routines depend on them.
    DrawerInfo = drawerInfo;
    InitDrawer();
    StartSequences();
    Subscribe();
}

void BotBrain::StartSequences() {
    // A restart replaces both routines rather than running a second pair
    // beside a running one (which would draw every wave twice); a stopped
    // brain (BrakeBrain) stays stopped: its new routines end at their first check.
    StopSequences();
    _battleSequenceCoroutine = StartRoutine(BattleSequenceCoroutine());
    _spellSequenceCorotutine = StartRoutine(SpellsSequenceCoroutine());
}

// Leaves BrakeBrain alone, so StartSequences can start the routines again, unlike after Deinit.
void BotBrain::StopSequences() {
    StopRoutine(_battleSequenceCoroutine);
    StopRoutine(_spellSequenceCorotutine);
}

void BotBrain::Deinit() {
    // Nothing in this class clears the flag again. The event handlers stay on after Deinit until
    // Unsubscribe runs, which OnDisable sees to.
    BrakeBrain = true;
    Drawer().Break();
    StopSequences();
}

bool BotBrain::HasAliveTowers() const {
    IBattleSequence* sequence = BattleSequence::Instance();
    // Without a battle sequence this is false, which also ends the spell routine's loop.
    return sequence != nullptr && sequence->HasTowersAliveByArmy(GetArmyType());
}

void BotBrain::Subscribe() {
    Entity::Subscribe();
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick + HANDLER(this, BotBrain::OnLevelTimerTick);
    GameEvents::OnSmartBotDifficultyChange =
        GameEvents::OnSmartBotDifficultyChange + HANDLER(this, BotBrain::UpdateSpellsCount);
}

void BotBrain::Unsubscribe() {
    Entity::Unsubscribe();
    // Has to take off the same handlers that Subscribe adds, or an event would still call into a
    // disabled brain.
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick - HANDLER(this, BotBrain::OnLevelTimerTick);
    GameEvents::OnSmartBotDifficultyChange =
        GameEvents::OnSmartBotDifficultyChange - HANDLER(this, BotBrain::UpdateSpellsCount);
}

void BotBrain::OnDisable() {
    Entity::OnDisable();
    Unsubscribe();
}

// Spells.

int BotBrain::GetSpellsPerLevel(BotLogicType logicType) {
    // Checked first, so a journey level gives 0 even when a remote entry names the logic type.
    if (Managers::LevelsManager::IsJourneyLevel()) return 0;
    // Drawn anew on each call, so the same logic type can get different budgets. A remote range of
    // 2 to 5 gives 2, 3 or 4.
    if (const auto range = RemoteSpellsRange(logicType)) return Random::Range(range->first, range->second);
    return DefaultSpellsPerLevel(logicType);
}

void BotBrain::InitSpells() {
    for (auto& [spellType, logic] : Spells) {
        if (Managers::SpellsManager::IsSpellAvailable(spellType)) logic->Init(spellType, GetArmyType());
    }
    const auto fireball = Spells.find(MortalEntityType::FireballSpell);
    if (fireball == Spells.end()) return;
    if (auto* cluster = dynamic_cast<BotClusterSpellLogic*>(fireball->second.get())) {
        cluster->SetTargetArmy(ArmyType::Player);
    }
}

void BotBrain::UpdateSpellsCount() {
    IBattleSequence* sequence = BattleSequence::Instance();
    const int used = sequence != nullptr ? sequence->GetUsedSpellsCount(GetArmyType()) : 0;
    // With a budget of 3 and nothing handed out or used, 3 uses go out and _lastSpellsCount
    // becomes 3. If the difficulty then changes to a budget of 5 with none used, 5 - 3 - 0 leaves
    // 2 more. A result of zero or less takes back no uses.
    _spellsUseCount = GetSpellsPerLevel(CurrentDifficultyLogicType()) - _lastSpellsCount - used;
    // The empty check matters because the difficulty event can arrive before the routine has
    // filled the list, and the loop below indexes it and divides by its size.
    if (_spellsUseCount <= 0 || _currentBotSpells.empty()) return;
    // Round the shuffled list: an unavailable spell still takes its share.
    for (std::size_t i = 0; _spellsUseCount > 0; i = (i + 1) % _currentBotSpells.size()) {
        const MortalEntityType spell = _currentBotSpells[i];
        const auto logic = Spells.find(spell);
        if (logic != Spells.end() && Managers::SpellsManager::IsSpellAvailable(spell)) logic->second->AddSpellUse(1);
        --_spellsUseCount;
        ++_lastSpellsCount;
    }
}

Routine BotBrain::SpellsSequenceCoroutine() {
    co_await NextFrame{};
    if (!IsSpellsLevel()) co_return;
    for (const auto& [spellType, logic] : Spells) _currentBotSpells.push_back(spellType);
    ArrayExtension::Shuffle(_currentBotSpells, ArrayExtension::UNSEEDED);
    // Gives each available logic its spell, side and first delay before uses are handed out and
    // UpdateSpell is called.
    InitSpells();
    UpdateSpellsCount();
    while (!BrakeBrain && HasAliveTowers()) {
        // One logic advances a frame, by one frame's time.
        for (std::size_t i = 0; i < _currentBotSpells.size(); ++i) {
            const MortalEntityType spell = _currentBotSpells[i];
            const auto logic = Spells.find(spell);
            if (logic != Spells.end() && Managers::SpellsManager::IsSpellAvailable(spell)) {
                logic->second->UpdateSpell(Time::deltaTime());
            }
            co_await NextFrame{};
        }
        // With n spells a pass takes n + 1 frames, and each logic is advanced in one of them. This
        // wait also keeps the outer loop yielding when the list is empty.
        co_await NextFrame{};
    }
}

}  // namespace Vantu
