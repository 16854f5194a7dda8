#include "core/managers/DrawEnergyManager.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/config/remote/RemoteVersionConfigs.h"

#include "tests/support/WorldTest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Vantu;
using Managers::DrawEnergyManager;

namespace {

class DrawEnergyManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        versions = std::make_unique<Remote::RemoteVersionConfigs>();
        Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
        config = std::make_unique<GameConfig>();
        Configs::EnergyData player;
        player.ArmyType = ArmyType::Player;
        player.MaxEnergyLevel = 100.0f;
        config->EnergySettings.EnergyDatas = {player};
        Configs::Set<GameConfig>(config.get());
    }

    std::unique_ptr<Remote::RemoteVersionConfigs> versions;
    std::unique_ptr<GameConfig> config;
};

TEST_F(DrawEnergyManagerTest, AddEnergyKeepsTheCurrentEnergyWithinTheMaximumAndOverflowsOnlyWhenAllowed) {
    struct Case {
        const char* name;
        float current, overflow, count;
        bool allowOverflow;
        float expectedTotal;  // current plus overflow afterwards
    };
    const std::vector<Case> cases{
        {"below the maximum", 50, 0, 20, false, 70},
        {"past it, lost", 90, 0, 20, false, 100},
        {"past it, kept as overflow", 90, 0, 20, true, 110},
        {"overflow adds to earlier overflow", 100, 5, 20, true, 125},
        {"a negative amount stops at zero", 10, 0, -30, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawEnergyManager::SetCurrentEnergy(ArmyType::Player, c.current, c.overflow);
        DrawEnergyManager::AddEnergy(ArmyType::Player, c.count, c.allowOverflow);
        EXPECT_FLOAT_EQ(DrawEnergyManager::GetCurrentEnergy(ArmyType::Player), c.expectedTotal);
    }
}

TEST_F(DrawEnergyManagerTest, AddEnergyTellsItsListenersTheSideAndAmount) {
    std::vector<std::pair<ArmyType, float>> heard;
    *DrawEnergyManager::OnEnergyAdded += Handler<ArmyType, float>::Closure(
        std::uintptr_t{1}, [&heard](ArmyType side, float count) { heard.emplace_back(side, count); }, "t");
    DrawEnergyManager::AddEnergy(ArmyType::Enemy, 7.0f, true);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, ArmyType::Enemy);
    EXPECT_FLOAT_EQ(heard[0].second, 7.0f);
}

}  // namespace
