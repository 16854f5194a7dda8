/*
 * Checks how powerups are created per side, unlocked by story level, enabled, ticked and switched
 * off again. The fixture registers its own configs and game service by address, so a test steers
 * the manager by editing those members or by replacing a config with null. Powerups are fetched by
 * type and side and then driven through Enable. Time reaches them through the engine's frame, and
 * the service events for game over and de-initialisation end them. The looting manager serves as
 * the far end that shows a powerup's bricks multiplier at work.
 */
#include "battle/powerups/PowerupsManager.h"

#include "battle/powerups/DoubleEnergyPowerup.h"
#include "battle/powerups/MeteorShowerPowerup.h"
#include "battle/powerups/SpeedX2Powerup.h"
#include "battle/powerups/StrongX2Powerup.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/CastleLootingManager.h"
#include "meta/config/MetaConfig.h"

#include "tests/support/LevelGame.h"
#include "tests/support/WorldTest.h"

#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

namespace Vantu {
namespace {

using Managers::PowerupsManager;

/// The game service's frame as far as the powerups hear it.
class GameFrame : public Behaviour {
protected:
    // Without a component of this class in the world, World::Step raises no GameUpdate from these
    // tests, so a test that needs ticks has to add one itself.
    void Update() override { ServicesEvents::GameUpdate(); }
};

class PowerupsManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
        // The configs are handed over as pointers to fixture members, so what a test changes after
        // SetUp is what the manager reads on its next call.
        Configs::Set<Remote::RemoteVersionConfigs>(&versions);
        Configs::Set<CharmConfig>(&charm);
        Configs::Set<MetaConfig>(&meta);
        Services::Provide<IGameService>(&game);
        // Nothing falls in these tests: the shower waits far longer than they run.
        charm.MeteorShowerPowerupSettings._defaultParameters.UnitsIntervalInS = 1000.0f;
    }

    Remote::RemoteVersionConfigs versions;
    CharmConfig charm;
    MetaConfig meta;
    // Starts at story level 5; the unlock test overwrites game.level for each case.
    TestSupport::LevelGame game{5};
};

TEST_F(PowerupsManagerTest, EachSideGetsOneInstancePerKindWithItsSettings) {
    IBasePowerupState* player = PowerupsManager::Get(typeid(StrongX2Powerup), ArmyType::Player);
    ASSERT_NE(player, nullptr);
    // Callers may keep the pointer: a second request for the same kind and side gives the same
    // object, while the other side has its own.
    EXPECT_EQ(PowerupsManager::Get(typeid(StrongX2Powerup), ArmyType::Player), player) << "made on first request only";
    IBasePowerupState* enemy = PowerupsManager::Get(typeid(StrongX2Powerup), ArmyType::Enemy);
    EXPECT_NE(enemy, player);
    EXPECT_EQ(static_cast<BasePowerup*>(enemy)->armyType(), ArmyType::Enemy);
    EXPECT_FALSE(player->Enabled());

    // The addresses are compared, not the values: a powerup exposes the config's own settings
    // object, so a copy would fail here even with equal contents.
    EXPECT_EQ(player->BaseParameters(), &charm.StrongX2PowerupSettings);
    EXPECT_EQ(PowerupsManager::Get<MeteorShowerPowerup>(ArmyType::Player)->BaseParameters(),
              &charm.MeteorShowerPowerupSettings);
    EXPECT_EQ(PowerupsManager::Get<DoubleEnergyPowerup>(ArmyType::Player)->BaseParameters(),
              &charm.DoubleEnergyPowerupSettings);
    EXPECT_EQ(PowerupsManager::Get<SpeedX2Powerup>(ArmyType::Player)->BaseParameters(), &charm.SpeedX2PowerupSettings);

    EXPECT_EQ(PowerupsManager::Get(typeid(int), ArmyType::Player), nullptr) << "not a powerup class";
    EXPECT_EQ(PowerupsManager::Get(typeid(StrongX2Powerup), ArmyType::Neutral), nullptr) << "the neutral side has none";
    // The same player instance answered with the charm's settings above and answers null now, so
    // the settings are looked up on each call and not held from creation. Callers have to expect
    // null.
    Configs::Set<CharmConfig>(nullptr);
    EXPECT_EQ(player->BaseParameters(), nullptr) << "without a charm config";
}

TEST_F(PowerupsManagerTest, TheFactoryOffersTheKindsInItsOrder) {
    // This order is also the order in which unlocked kinds are offered, so moving a kind in the
    // factory changes the result of GetAvailablePowerups as well.
    const std::vector<std::type_index> expected = {typeid(MeteorShowerPowerup), typeid(DoubleEnergyPowerup),
                                                   typeid(StrongX2Powerup), typeid(SpeedX2Powerup)};
    EXPECT_EQ(PowerupsManager::FactoryTypes(), expected);
    // Unlock entries refer to a powerup by this text, so renaming it would leave the matching
    // entries without effect.
    EXPECT_STREQ(PowerupsManager::Get<SpeedX2Powerup>(ArmyType::Player)->Name(), "SpeedX2Powerup");
}

TEST_F(PowerupsManagerTest, OnlyKindsWhoseFirstUnlockEntryTheStoryLevelReachedAreOfferedInFactoryOrder) {
    using Entry = MetaConfig::PowerupUnlockData;
    // The pairs in entries are a powerup name and the story level that unlocks it; level is the
    // player's story level.
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        int level;
        std::vector<std::type_index> offered;
    };
    // Reaching the level exactly is enough: SpeedX2Powerup asks for 5 and is offered at 5. In the
    // last case StrongX2Powerup is listed with 8 and then 1; the first entry decides, 5 is below
    // 8, and the later 1 does not help.
    const std::vector<Case> cases{
        {"no entries", {}, 50, {}},
        {"every entry too high", {{"MeteorShowerPowerup", 6}, {"SpeedX2Powerup", 9}}, 5, {}},
        {"an unknown name unlocks nothing", {{"Meteor", 1}}, 5, {}},
        {"listed backwards, offered in factory order",
         {{"SpeedX2Powerup", 5}, {"DoubleEnergyPowerup", 2}, {"MeteorShowerPowerup", 1}},
         5,
         {typeid(MeteorShowerPowerup), typeid(DoubleEnergyPowerup), typeid(SpeedX2Powerup)}},
        {"the first entry of a name counts", {{"StrongX2Powerup", 8}, {"StrongX2Powerup", 1}}, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entries and level change between calls without any re-initialisation, so the offer must
        // be worked out afresh on each call.
        meta.PowerupUnlockDatas = c.entries;
        game.level = c.level;
        EXPECT_EQ(PowerupsManager::GetAvailablePowerups(), c.offered);
    }
    Configs::Set<MetaConfig>(nullptr);
    EXPECT_TRUE(PowerupsManager::GetAvailablePowerups().empty()) << "without a meta config";
}

TEST_F(PowerupsManagerTest, EnablingAnnouncesThePowerupThenHandsItsBricksMultiplierToTheLooting) {
    // Set before Enable, because enabling is the moment the multiplier is passed on to the
    // looting.
    charm.SpeedX2PowerupSettings.BricksMultiplier = 1.5f;
    std::vector<std::tuple<ArmyType, BasePowerup*, CurrencyFlowReason>> enabled;
    GameEvents::OnPowerupEnabled->Subscribe(Handler<ArmyType, BasePowerup*, CurrencyFlowReason>::Closure(
        std::uintptr_t{1},
        [&enabled](ArmyType side, BasePowerup* powerup, CurrencyFlowReason reason) {
            enabled.emplace_back(side, powerup, reason);
        },
        "test"));
    auto* speed = PowerupsManager::Get<SpeedX2Powerup>(ArmyType::Player);
    ASSERT_NE(speed, nullptr);

    speed->Enable(CurrencyFlowReason::RewardedAd);

    // An ASSERT, since enabled[0] is read below and must exist.
    ASSERT_EQ(enabled.size(), 1u);
    // The cast gives the tuple the same BasePowerup pointer type the handler received, so the
    // comparison is one of object identity.
    const auto expected =
        std::make_tuple(ArmyType::Player, static_cast<BasePowerup*>(speed), CurrencyFlowReason::RewardedAd);
    EXPECT_EQ(enabled[0], expected);
    // The looting starts after the powerup was enabled, so its start must keep the multiplier
    // already handed over.
    Managers::CastleLootingManager::OnCastleLootingStarted();
    // Measuring the difference keeps the check independent of the amount at the start: 10 bricks
    // at 1.5 add 15.
    const float before = Managers::CastleLootingManager::GetEarnedBricks();
    Managers::CastleLootingManager::EarnBricks(nullptr, 10.0f);
    EXPECT_FLOAT_EQ(Managers::CastleLootingManager::GetEarnedBricks() - before, 15.0f);
}

TEST_F(PowerupsManagerTest, TheGameFrameTicksOnlyEnabledPowerupsAndTheGameOverOrDeInitDisablesEverySide) {
    PowerupsManager::Init();
    // The shower is requested before the strong powerup, and the list of active ones is expected
    // in that order below.
    auto* player = PowerupsManager::Get<MeteorShowerPowerup>(ArmyType::Player);
    auto* idle = PowerupsManager::Get<MeteorShowerPowerup>(ArmyType::Enemy);
    auto* strong = PowerupsManager::Get<StrongX2Powerup>(ArmyType::Player);
    EXPECT_FALSE(PowerupsManager::IsAnyPlayerPowerupActivated());
    GameObject::Create("Game")->AddComponent<GameFrame>();

    // Both endings run on the same instances, so the second round also shows that a powerup can be
    // enabled again after it was disabled.
    for (void (*end)() : {&ServicesEvents::GameOver, &ServicesEvents::DeInit}) {
        player->Enable(CurrencyFlowReason::Other);
        strong->Enable(CurrencyFlowReason::Other);
        EXPECT_TRUE(PowerupsManager::IsAnyPlayerPowerupActivated());
        EXPECT_EQ(PowerupsManager::GetActivePlayerPowerups(), (std::vector<IBasePowerupState*>{player, strong}))
            << "in creation order";

        // One frame is enough to move the elapsed time above zero, and far too short for the 1000
        // s interval to drop anything.
        World::Step();
        EXPECT_GT(player->ElapsedTime(), 0.0f);
        EXPECT_EQ(idle->ElapsedTime(), 0.0f) << "a disabled powerup is not ticked";

        end();
        EXPECT_FALSE(player->Enabled());
        EXPECT_FALSE(strong->Enabled());
        EXPECT_FALSE(PowerupsManager::IsAnyPlayerPowerupActivated());
        EXPECT_TRUE(PowerupsManager::GetActivePlayerPowerups().empty());
        EXPECT_EQ(player->ElapsedTime(), 0.0f) << "disabling resets the shower";
    }
}

}  // namespace
}  // namespace Vantu
