// The opponent in whole headless battles on shipped story levels, with no
// player input: the bot draws its waves through its drawer and takes the
// towers of a player who draws nothing before the level timer ends, casts
// its fireball where the spells are unlocked once the player's units stand
// in a cluster, and two brains play each other, the player's side driven
// by a classic brain of a drawer added to the battle sequence's own, until
// the battle has a result.

#include "app/EntryPoints.h"
#include "app/StoryLevelRun.h"
#include "battle/bots/BotBrain.h"
#include "battle/config/DifficultyConfig.h"
#include "battle/flow/BattleSequence.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/BotsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/storage/GameStorage.h"
#include "entities/framework/CharacterManager.h"
#include "entities/mortal/MortalEntity.h"

#include "tests/support/ShippedGameTest.h"

#include <engine/boot/Startup.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/platform/FileSystem.h>
#include <engine/serialization/JsonRecord.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Vantu;

namespace {

class BotsScenarioTest : public ShippedGameTest {
protected:
    void SetUp() override {
        ShippedGameTest::SetUp();
        // The level timer comes from the remote configuration: the shipped defaults, as the local SDK gives them.
        std::string remote;
        ASSERT_TRUE(FileSystem::ReadAllText(std::string(VANTU_SOURCE_DIR) + "/data/remote/GameConfig.json", remote));
        ASSERT_TRUE(FromJson(remote, sdk.config));
        // One physics step a frame: the battles are the same, in a third of the frames.
        World::SetFixedFrameDelta(FRAME);
    }

    static constexpr float FRAME = 0.05f;
    static constexpr int FramesOf(float seconds) { return static_cast<int>(seconds / FRAME); }

    /// Boots the game and starts story `level`; `beforeStart` runs when its
    /// battle's pre-game begins, before the game starts and the brains are made.
    void StartLevel(int level, std::function<void(Flow::BattleSequence&)> beforeStart = {}) {
        ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
        if (beforeStart) {
            ServicesEvents::OnPreGame = ServicesEvents::OnPreGame + Handler<>::Closure(10, [beforeStart] {
                if (Flow::BattleSequence* sequence = Sequence()) beforeStart(*sequence);
            }, "test");
        }
        App::StoryLevelRun::Create(level);
        ASSERT_TRUE(StepUntil([] { return Services::Game()->IsLevelStarted(); }, FramesOf(30.0f)));
        Record();
    }

    static Flow::BattleSequence* Sequence() {
        return dynamic_cast<Flow::BattleSequence*>(Flow::BattleSequence::Instance());
    }

    void Record() {
        GameEvents::OnSpellDestinated = GameEvents::OnSpellDestinated +
            Handler<ArmyType, MortalEntityType>::Closure(2, [this](ArmyType side, MortalEntityType spell) {
                if (side == ArmyType::Enemy && spell == MortalEntityType::FireballSpell) ++enemyFireballs;
            }, "test");
        GameEvents::OnMortalEntityCreated = GameEvents::OnMortalEntityCreated +
            Handler<Entities::MortalEntity*>::Closure(1, [this](Entities::MortalEntity* unit) {
                ArmyType side = ArmyType::Neutral;
                if (unit->TryGetArmyType(side)) ++created[side];
                if (Services::Game()->IsBattleOver()) ++createdAfterTheEnd;
            }, "test");
    }

    static bool BattleOver() { return Services::Game()->IsBattleOver(); }

    /// Knights of the player on a ring of 1 m around `center`: every one within a fireball's reach of the others.
    static void PlayerClusterAt(const Vector3& center, int count) {
        for (int i = 0; i < count; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            const Vector3 at = center + Vector3(std::cos(angle), 0.0f, std::sin(angle));
            Managers::CharacterManager::CreateMortalEntity(
                ArmyType::Player, MortalEntityType::Knight,
                [at](Entities::MortalEntity* unit) { unit->transform()->SetPosition(at); });
        }
    }

    std::map<ArmyType, int> created;
    int createdAfterTheEnd = 0;
    int enemyFireballs = 0;
};

// Level 3 is the first with a level timer.
TEST_F(BotsScenarioTest, TheBotDrawsItsWavesAndTakesTheTowersOfAPlayerWhoDrawsNothing) {
    StartLevel(3);
    if (HasFatalFailure()) return;
    ASSERT_GT(Managers::LevelsManager::GetLevelDuration(), 0.0f);
    ASSERT_TRUE(StepUntil(BattleOver, FramesOf(150.0f)));

    EXPECT_FALSE(Services::Game()->IsVictory());
    EXPECT_GT(Managers::LevelsManager::GetLevelRemainingTime(), 0) << "the towers fell before the timer ran out";
    EXPECT_FALSE(Sequence()->HasTowersAliveByArmy(ArmyType::Player));
    EXPECT_GE(created[ArmyType::Enemy], 6) << "more than one wave was drawn";
    EXPECT_EQ(created[ArmyType::Player], 0);
}

// Fireballs unlock at level 5, and a bot of the Hard record has casts to
// spend: it spends them on the player's units once they stand in a cluster.
TEST_F(BotsScenarioTest, TheBotCastsItsFireballOnAClusterOfThePlayersUnits) {
    StartLevel(5, [](Flow::BattleSequence&) {
        const DifficultyConfig* config = Configs::Get<DifficultyConfig>();
        ASSERT_NE(config, nullptr);
        for (const DifficultyData& record : config->DifficultyDatas) {
            if (record.BotLogicType != BotLogicType::Hard) continue;
            GameStorage::Data().StoryCurrentDifficultyIndex = record.ApplyIndex;
            return;
        }
        FAIL() << "no Hard difficulty record";
    });
    if (HasFatalFailure()) return;
    ASSERT_EQ(Managers::BotsManager::GetCurrentBotLogicType(), BotLogicType::Hard);

    World::StepFrames(FramesOf(10.0f));
    EXPECT_EQ(enemyFireballs, 0) << "nothing of the player's to aim at";
    PlayerClusterAt(Vector3(-4.0f, 0.0f, -14.0f), 8);
    EXPECT_TRUE(StepUntil([this] { return enemyFireballs > 0; }, FramesOf(20.0f)));
    EXPECT_EQ(Sequence()->GetUsedSpellsCount(ArmyType::Enemy), enemyFireballs);
}

// A second drawer of the player's side in the sequence's own list: the
// sequence makes a classic brain for it as it does for the enemy's (level 2
// plays the classic bot), and the two play the battle out.
TEST_F(BotsScenarioTest, TwoClassicBrainsPlayEachOtherUntilTheBattleHasAResult) {
    StartLevel(2, [](Flow::BattleSequence& sequence) {
        // The drawers are a scene setting the sequence only reads.
        auto& drawers = const_cast<std::vector<EnemyDrawerInfo>&>(sequence.EnemyDrawers());
        for (const EnemyDrawerInfo& drawer : drawers)
            if (drawer.ArmyType == ArmyType::Player) return;
        EnemyDrawerInfo player;
        player.ArmyType = ArmyType::Player;
        player.SetSpawnSettings(AssetRef<SpawnSettings>("Data/Waves/Default/Cards4_A"));
        if (GameObject* draw = GameObject::Find("DrawPoints/PlayerDraw")) player.DrawCenter = draw->transform();
        drawers.push_back(player);
    });
    if (HasFatalFailure()) return;
    const auto& brains = Sequence()->AliveBotBrains();
    ASSERT_EQ(brains.count(ArmyType::Player), 1u);
    ASSERT_NE(brains.at(ArmyType::Player).Get(), nullptr);
    EXPECT_EQ(brains.at(ArmyType::Player)->gameObject()->name(), "(Player)_ClassicModeBotBrain");

    ASSERT_TRUE(StepUntil(BattleOver, FramesOf(150.0f)));
    EXPECT_NE(Services::Game()->LastGameOverResult(), GameOverResult::None);
    EXPECT_GE(created[ArmyType::Player], 6);
    EXPECT_GT(created[ArmyType::Enemy], 0);

    // Both brains stop with the battle: nothing more is drawn.
    World::StepFrames(FramesOf(10.0f));
    EXPECT_EQ(createdAfterTheEnd, 0);
}

}  // namespace
