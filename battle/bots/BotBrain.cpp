#include "battle/bots/BotBrain.h"

#include "core/app/BattleSequence.h"
#include "core/events/GameEvents.h"

#include <engine/loop/Waits.h>

#include <algorithm>

namespace Vantu {

BotBrain::BotBrain() { Spells[MortalEntityType::FireballSpell] = std::make_unique<BotClusterSpellLogic>(); }

BotBrain::~BotBrain() = default;

// STAND-IN: bots (the spell routine and budget come with the brains)
int BotBrain::GetSpellsPerLevel(BotLogicType logicType) {
    (void)logicType;
    return 0;
}

void BotBrain::InitSpells() {}

void BotBrain::UpdateSpellsCount() {}

Routine BotBrain::SpellsSequenceCoroutine() { co_return; }

void BotBrain::Init(const EnemyDrawerInfo& drawerInfo) {
    DrawerInfo = drawerInfo;
    InitDrawer();
    StartSequences();
    Subscribe();
}

void BotBrain::StartSequences() {
    StopSequences();
    BrakeBrain = false;
    _battleSequenceCoroutine = StartRoutine(BattleSequenceCoroutine());
    _spellSequenceCorotutine = StartRoutine(SpellsSequenceCoroutine());
}

void BotBrain::StopSequences() {
    StopRoutine(_battleSequenceCoroutine);
    StopRoutine(_spellSequenceCorotutine);
}

void BotBrain::Deinit() {
    BrakeBrain = true;
    DrawerInfo.Drawer().Break();
    StopSequences();
}

bool BotBrain::HasAliveTowers() const {
    IBattleSequence* sequence = BattleSequence::Instance();
    return sequence != nullptr && sequence->HasTowersAliveByArmy(GetArmyType());
}

void BotBrain::Subscribe() {
    Entity::Subscribe();
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick + HANDLER(this, BotBrain::OnLevelTimerTick);
}

void BotBrain::Unsubscribe() {
    Entity::Unsubscribe();
    GameEvents::OnLevelTimerTick = GameEvents::OnLevelTimerTick - HANDLER(this, BotBrain::OnLevelTimerTick);
}

void BotBrain::OnDisable() {
    Entity::OnDisable();
    Unsubscribe();
}

Routine BotBrain::DrawClassicWaves() {
    SpawnSettings* settings = DrawerInfo.GetSpawnSettings();
    if (settings == nullptr || settings->Waves.empty()) co_return;
    co_await WaitForSeconds{settings->InitialDelay};
    const int count = static_cast<int>(settings->Waves.size());
    const int repeatFrom = count - std::clamp(settings->RepeatLastWaves, 0, count);
    int index = 0;
    while (!BrakeBrain && index < count) {
        const WaveSettings wave = settings->Waves[static_cast<std::size_t>(index)];
        DrawerInfo.Drawer().TryDrawWave(wave, false);
        co_await WaitForSeconds{wave.WaveCooldown};
        ++index;
        if (index == count && repeatFrom < count) index = repeatFrom;
    }
}

}  // namespace Vantu
