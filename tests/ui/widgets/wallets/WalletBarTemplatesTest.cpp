/*
 * Loads the shipped wallet bar templates from the mounted data and checks that each one carries a
 * wallet part whose master counts the expected currency. It guards the link between template files
 * and registered classes, which the compiler cannot check. The component types must be registered
 * before the first load, which is why SetUp does that ahead of the mount.
 */
#include "screens/ScreenTypes.h"
#include "app/EntryPoints.h"
#include "ui/widgets/counters/CounterTypes.h"
#include "ui/widgets/counters/WalletMaster.h"
#include "ui/widgets/wallets/WalletPartUI.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/LogCapture.h>
#include <engine/resources/EngineData.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The shipped currency bars load and each holds the counter of its own currency.
class WalletBarTemplatesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Vantu::App::RegisterGameTypes();
        Vantu::UI::RegisterCounterTypes();
        Vantu::UI::RegisterScreenTypes();
        std::string error;
        ASSERT_TRUE(EngineData::Mount(std::string(VANTU_SOURCE_DIR) + "/data", &error)) << error;
    }
};

TEST_F(WalletBarTemplatesTest, EveryBarLoadsWithTheCounterOfItsCurrency) {
    struct Case {
        const char* bar;
        Vantu::WalletType currency;
    };
    using Vantu::WalletType;
    for (const Case& c : {Case{"WalletCoinsUI", WalletType::Coins}, Case{"WalletStarsUI", WalletType::Stars},
                          Case{"WalletBricksUI", WalletType::Bricks}, Case{"WalletSkipitsUI", WalletType::Skipit},
                          Case{"WalletGemsUI", WalletType::Gems}, Case{"WalletPvpTicketsUI", WalletType::PvpTickets},
                          Case{"WalletMissionEnergyUI", WalletType::MissionEnergy}}) {
        SCOPED_TRACE(c.bar);
        // Created before the load and anew for each bar, so the errors counted below belong to
        // this template alone. Each logged error becomes its own failure and the remaining checks
        // still run.
        LogCapture log;
        GameObject* bar = Resources::Load<GameObject>(std::string("UI/Parts/") + c.bar);
        ASSERT_NE(bar, nullptr);
        for (const auto& entry : log.errors()) ADD_FAILURE() << entry.message;
        // Read from the loaded template itself, with no instance made, so the reference to the
        // master must already be resolved by loading.
        auto* part = bar->GetComponent<Vantu::UI::WalletPartUI>();
        ASSERT_NE(part, nullptr);
        ASSERT_NE(part->GetMaster(), nullptr);
        EXPECT_EQ(part->GetMaster()->GetWalletType(), c.currency);
    }
}

}  // namespace
