/*
 * Sends energy gains through the static entry point and checks that the registered screen gets
 * those of at least 1, and only between SetInstance and ClearInstance.
 */
#include "core/app/BattleUI.h"

#include "tests/support/WorldTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Vantu;

namespace {

class CloudRecorder : public IBattleUI {
public:
    void SpawnEnergyCloud(Entities::MortalEntity*, float energyGain) override { gains.push_back(energyGain); }
    std::vector<float> gains;
};

class BattleUITest : public WorldTest {};

TEST_F(BattleUITest, AnEnergyCloudShowsOnlyGainsOfOneOrMoreWhileTheBattleScreenIsShown) {
    CloudRecorder screen;
    BattleUI::SpawnEnergyCloud(nullptr, 5.0f);  // no battle screen shown: nothing to show it on

    BattleUI::SetInstance(&screen);
    // 0.99 is dropped and 1.0 passes, so the bound is inclusive; -3 shows that the sign matters.
    for (float gain : {0.0f, 0.99f, 1.0f, 10.0f, -3.0f}) BattleUI::SpawnEnergyCloud(nullptr, gain);
    BattleUI::ClearInstance(&screen);
    BattleUI::SpawnEnergyCloud(nullptr, 5.0f);

    EXPECT_EQ(screen.gains, (std::vector<float>{1.0f, 10.0f}));
}

}  // namespace
