#pragma once
// A battle world for the bot brains: the battle flow world with an enemy
// tower, a wave list of each test's own (written over a fixture asset),
// units that cost what a test says, a drawer that takes no time of its own
// between units, the level timer started, and a record of every unit the
// enemy side gets. Drawing may be paced over frames: tests step frames and
// read the record, never assume a wave's units appear in the frame it starts.
#include "battle/bots/BotBrain.h"
#include "core/managers/DrawEnergyManager.h"

#include "tests/battle/flow/BattleFlowWorld.h"

#include <engine/loop/Time.h>

#include <gtest/gtest.h>

#include <vector>

namespace BrainTests {

using namespace FlowTests;

/// A unit the enemy side got, at the scaled time it came.
struct Drawn {
    float time;
    MortalEntityType type;
};

class BrainWorldTest : public BattleFlowTest {
protected:
    /// The fixture asset the drawer of StartBattle plays; each test writes its own waves over it.
    static constexpr const char* WAVES = "Data/Waves/BotWaves";
    using K = MortalEntityType;

    void SetUp() override {
        BattleFlowTest::SetUp();
        _gameConfig->EnergySettings.DefaultEnergyData.MaxEnergyLevel = 1000.0f;
        _gameConfig->SpawnBotsDelayMinMax = Vector2(0.0f, 0.0f);
        _gameConfig->NextLineSpawnBotDelayMinMax = Vector2(0.0f, 0.0f);
        SetCost(K::Knight, 0.0f);
        SetCost(K::Archer, 0.0f);
        GameEvents::OnMortalEntityCreated->Subscribe(Handler<MortalEntity*>::Closure(
            20,
            [this](MortalEntity* unit) {
                ArmyType side = ArmyType::Neutral;
                if (unit->TryGetArmyType(side) && side == ArmyType::Enemy) {
                    drawn.push_back({Time::time() - _start, unit->GetMortalEntityType()});
                }
            },
            "BrainWorldTest"));
    }

    static void SetCost(MortalEntityType unit, float cost) {
        Managers::StatsManager::GetSettings(unit)->Stats.EnergyCost = cost;
    }
    static void SetEnemyEnergy(float energy) {
        Managers::DrawEnergyManager::SetCurrentEnergy(ArmyType::Enemy, energy, 0.0f);
    }

    /// The drawer's waves from now on.
    static void SetWaves(float initialDelay, int repeatLastWaves, std::vector<WaveSettings> waves) {
        SpawnSettings* settings = Resources::Load<SpawnSettings>(WAVES);
        ASSERT_NE(settings, nullptr);
        settings->InitialDelay = initialDelay;
        settings->RepeatLastWaves = repeatLastWaves;
        settings->Waves = std::move(waves);
    }
    static WaveSettings Wave(MortalEntityType unit, int count, float cooldown) {
        WaveSettings wave(unit, count);
        wave.WaveCooldown = cooldown;
        return wave;
    }

    /// A sequence playing the waves against an enemy tower, its level timer
    /// started and the game started; times in `drawn` count from here.
    Flow::BattleSequence* StartBattle() {
        sequence = MakeSequence("BattleSequence", Drawers({WAVES}));
        MakeTower(ArmyType::Enemy, Vector3(0, 0, 20));
        ServicesEvents::Init();  // the level's remaining time starts at its duration
        _start = Time::time();
        StartGame();
        return sequence;
    }

    BotBrain* EnemyBrain() const {
        const auto& brains = sequence->AliveBotBrains();
        const auto found = brains.find(ArmyType::Enemy);
        return found != brains.end() ? found->second.Get() : nullptr;
    }

    /// Seconds since StartBattle.
    float Elapsed() const { return Time::time() - _start; }
    /// Steps until `seconds` since StartBattle.
    void StepUntilElapsed(float seconds) const { StepSeconds(seconds - Elapsed()); }

    int CountDrawn(MortalEntityType unit) const {
        int count = 0;
        for (const Drawn& unitDrawn : drawn) count += unitDrawn.type == unit ? 1 : 0;
        return count;
    }

    Flow::BattleSequence* sequence = nullptr;
    std::vector<Drawn> drawn;

private:
    float _start = 0.0f;
};

}  // namespace BrainTests
