/*
 * Checks a switcher that shows or hides a container by comparing the player's coins with a
 * threshold whenever it is enabled. Two tests let the real class find its coins, with a wallet
 * service and without one. The third replaces the coin source through a subclass and runs a table
 * of comparisons, switching the object off and on between the rows.
 */
#include "ui/framework/layout/ObjectSwitcherByGold.h"

#include "LayoutFixture.h"
#include "core/app/Services.h"
#include "core/app/IWalletService.h"
#include "tests/support/CoinsWallet.h"

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

/// The switcher with the player's coins set by the test.
class CoinsSwitcher : public ObjectSwitcherByGold {
public:
    int coins = 0;

protected:
    int GetCoins() const override { return coins; }
};

using ObjectSwitcherByGoldTest = Testing::LayoutFixture;

using FixedWallet = Testing::CoinsWallet;

TEST_F(ObjectSwitcherByGoldTest, AsksTheWalletForThePlayersCoins) {
    FixedWallet wallet;
    wallet.coins = 500;
    Services::Provide<IWalletService>(&wallet);
    GameObject* go = MakeElement("Offer", {0, 0, 100, 100}, nullptr, false);
    GameObject* container = MakeElement("Badge", {0, 0, 10, 10}, go->transform());
    auto* switcher = go->AddComponent<ObjectSwitcherByGold>();
    // Fields and container must be in place before the activation, since that is when the
    // comparison runs.
    ReadFields(*switcher, R"({"_compareType": "SmallerThen", "_targetCount": 500})");
    switcher->SetContainer(container);
    go->SetActive(true);
    EXPECT_FALSE(container->activeSelf()) << "500 coins are not fewer than 500";
    // The wallet is a local of this test, so the service has to be withdrawn before it goes out of
    // scope, or later tests would reach a dangling pointer.
    Services::Provide<IWalletService>(nullptr);
}

TEST_F(ObjectSwitcherByGoldTest, WithoutAWalletServiceThePlayerHoldsNoCoins) {
    GameObject* go = MakeElement("Offer", {0, 0, 100, 100}, nullptr, false);
    GameObject* container = MakeElement("Badge", {0, 0, 10, 10}, go->transform());
    // Starting hidden makes the result telling: 0 coins are fewer than 1, so the enable has to
    // switch the container on.
    container->SetActive(false);
    auto* switcher = go->AddComponent<ObjectSwitcherByGold>();
    ReadFields(*switcher, R"({"_compareType": "SmallerThen", "_targetCount": 1})");
    switcher->SetContainer(container);
    go->SetActive(true);
    EXPECT_TRUE(container->activeSelf());
}

TEST_F(ObjectSwitcherByGoldTest, EachEnableComparesTheCoinsWithTheThreshold) {
    struct Case {
        const char* compare;
        int coins;
        bool containerStartsActive;
        bool shown;
    };
    // Both comparisons are strict, so exactly 500 hides the container either way. Those rows start
    // in the state opposite to the expected one, so a switcher that did nothing would fail; the
    // "None" rows start in the expected state.
    const Case cases[] = {
        {"SmallerThen", 499, false, true}, {"SmallerThen", 500, true, false},
        {"BiggerThen", 501, false, true},  {"BiggerThen", 500, true, false},
        {"None", 0, true, true},           {"None", 1000, false, false},  // left as it was
    };
    GameObject* go = MakeElement("Offer", {0, 0, 100, 100}, nullptr, false);
    GameObject* container = MakeElement("Badge", {0, 0, 10, 10}, go->transform());
    auto* switcher = go->AddComponent<CoinsSwitcher>();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.compare) + " " + std::to_string(c.coins));
        ReadFields(*switcher, std::string(R"({"_compareType": ")") + c.compare + R"("})");
        switcher->SetTargetCount(500);
        switcher->SetContainer(container);
        switcher->coins = c.coins;
        container->SetActive(c.containerStartsActive);
        go->SetActive(true);
        EXPECT_EQ(container->activeSelf(), c.shown);
        // Without this the next row's activation would change nothing and no new comparison would
        // run.
        go->SetActive(false);
    }
}

}  // namespace
}  // namespace Vantu::UI
