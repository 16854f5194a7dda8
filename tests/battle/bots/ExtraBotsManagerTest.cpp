/*
 * Tests how a stored cycle position selects an extra bot from the config's list of types and
 * positions. The fixture publishes a config with two entries, and the tests set or step the
 * position in BotStorage, ask for the current type and read the position back, since the query
 * itself can restart the cycle. Saving is checked through the storage queue.
 */
#include "core/managers/ExtraBotsManager.h"

#include "battle/config/LevelsConfig.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/storage/BotStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"

#include "tests/support/WorldTest.h"

#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Vantu;
using Vantu::Managers::ExtraBotsManager;

namespace {

class ExtraBotsManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        RegisterStorageTypes();
        Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
        // The highest position, 7, ends the cycle, so one round covers 0 to 7, eight battles.
        config->ExtraBotLevels = {{ExtraBotType::ExtraEasy, 3}, {ExtraBotType::ExtraInsane, 7}};
        Configs::Set<::LevelsConfig>(config.get());
    }
    void TearDown() override {
        // Cleared here because the fixture's member owns the config and is destroyed after this.
        Configs::Set<::LevelsConfig>(nullptr);
        WorldTest::TearDown();
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> versions = std::make_unique<Remote::RemoteVersionConfigs>();
    std::unique_ptr<::LevelsConfig> config = ScriptableObject::CreateInstance<::LevelsConfig>();
};

TEST_F(ExtraBotsManagerTest, ThePositionPicksItsEntryAndPastTheLastOneTheCycleStartsAgain) {
    struct Case {
        int index;
        ExtraBotType expected;
        int indexAfter;
    };
    const Case cases[] = {
        {0, ExtraBotType::None, 0},        {3, ExtraBotType::ExtraEasy, 3}, {4, ExtraBotType::None, 4},
        {7, ExtraBotType::ExtraInsane, 7}, {8, ExtraBotType::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index));
        BotStorage::Data().CurrentExtraBotIndex = c.index;
        EXPECT_EQ(ExtraBotsManager::GetCurrentExtraBotType(), c.expected);
        // Index 8 lies past the last entry, so the query itself writes 0 back; the others stay as
        // set.
        EXPECT_EQ(BotStorage::Data().CurrentExtraBotIndex, c.indexAfter);
    }
    EXPECT_TRUE(Storages::IsQueued<BotStorage>()) << "the restarted cycle is saved";
}

TEST_F(ExtraBotsManagerTest, PlayedBattlesWalkTheCycleRoundAndRound) {
    // What the levels manager does after each PvP battle: one step on.
    std::string seen;
    for (int battle = 0; battle < 18; ++battle) {
        seen += std::to_string(static_cast<int>(ExtraBotsManager::GetCurrentExtraBotType()));
        BotStorage::Data().CurrentExtraBotIndex += 1;
    }
    // One round reads 00010002. After the eighth battle the position is 8, which the next query
    // turns into 0 before the step to 1, so the restart costs no extra battle. Eighteen battles
    // give two rounds and two more zeros.
    EXPECT_EQ(seen, "000100020001000200");
}

TEST_F(ExtraBotsManagerTest, TheFirstEntryOfAPositionWinsAndAnEmptyCycleHasNoExtraBot) {
    config->ExtraBotLevels = {{ExtraBotType::TwoCards, 2}, {ExtraBotType::ExtraInsane, 2}};
    BotStorage::Data().CurrentExtraBotIndex = 2;
    EXPECT_EQ(ExtraBotsManager::GetCurrentExtraBotType(), ExtraBotType::TwoCards);

    config->ExtraBotLevels.clear();
    EXPECT_EQ(ExtraBotsManager::GetCurrentExtraBotType(), ExtraBotType::None);
    EXPECT_EQ(BotStorage::Data().CurrentExtraBotIndex, 2) << "nothing to restart";
}

TEST_F(ExtraBotsManagerTest, ResetPutsTheCycleBackAtItsStartAndSavesIt) {
    // 5 is inside the cycle, so the 0 below comes from the reset and not from a restart.
    BotStorage::Data().CurrentExtraBotIndex = 5;
    ExtraBotsManager::ResetExtraBotLevel();
    EXPECT_EQ(BotStorage::Data().CurrentExtraBotIndex, 0);
    EXPECT_TRUE(Storages::IsQueued<BotStorage>());
}

}  // namespace
