/*
 * Checks the mappings between reward kinds, wallet currencies and the classes of the flying icons.
 * They come in two styles: the member functions throw a logic_error naming the value they refuse,
 * while the static ones return a bool and write to an out parameter. The styles do not accept the
 * same kinds: gems convert in the throwing version but not in the lenient one, and CoinsSmallPack
 * the other way round. Swapping one for the other therefore changes behaviour.
 */
#include "meta/economy/WalletService.h"

#include "ui/widgets/icons/ObjectToBarKinds.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>

using namespace Vantu;

namespace {

class WalletServiceConversionsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        wallet = GameObject::Create("WalletService")->AddComponent<WalletService>();
    }

    /// The text of what `call` throws as a not-implemented error; "" when it returns.
    template <class Call>
    static std::string Refusal(Call call) {
        // Catches just logic_error, so an exception of another family escapes and fails the test.
        // A call that returns gives "", which matches none of the expected messages and so fails
        // as well.
        try {
            call();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "";
    }

    WalletService* wallet = nullptr;
};

TEST_F(WalletServiceConversionsTest, RewardsOfTheFourCurrenciesTurnIntoThoseCurrencies) {
    EXPECT_EQ(wallet->RewardToWalletType(RewardType::Coins), WalletType::Coins);
    EXPECT_EQ(wallet->RewardToWalletType(RewardType::Bricks), WalletType::Bricks);
    EXPECT_EQ(wallet->RewardToWalletType(RewardType::Skipit), WalletType::Skipit);
    EXPECT_EQ(wallet->RewardToWalletType(RewardType::Gems), WalletType::Gems);
}

TEST_F(WalletServiceConversionsTest, AnyOtherRewardIsRefusedByName) {
    const struct {
        RewardType reward;
        const char* message;
    } cases[] = {
        {RewardType::None, "Can't convert None to WalletType!"},
        // Coins by name, but not a currency of its own here.
        {RewardType::CoinsSmallPack, "Can't convert CoinsSmallPack to WalletType!"},
        {RewardType::PvpTickets, "Can't convert PvpTickets to WalletType!"},
        {RewardType::Cards, "Can't convert Cards to WalletType!"},
        {static_cast<RewardType>(999), "Can't convert 999 to WalletType!"},
    };
    // The messages are compared word for word, so the names in them are part of what is tested.
    // The value 999 has no enumerator and must appear as its number.
    for (const auto& c : cases) {
        EXPECT_EQ(Refusal([&] { wallet->RewardToWalletType(c.reward); }), c.message);
    }
}

TEST_F(WalletServiceConversionsTest, FourCurrenciesHaveAFlyingIconAndTheRestAreRefusedByName) {
    // Comparing type_index values checks which icon class is chosen without creating an icon.
    EXPECT_EQ(wallet->GetObjectToBarType(WalletType::Coins), std::type_index(typeid(UI::CoinToBarUI)));
    EXPECT_EQ(wallet->GetObjectToBarType(WalletType::Stars), std::type_index(typeid(UI::StarToBarUI)));
    EXPECT_EQ(wallet->GetObjectToBarType(WalletType::Bricks), std::type_index(typeid(UI::BrickToBarUI)));
    EXPECT_EQ(wallet->GetObjectToBarType(WalletType::Skipit), std::type_index(typeid(UI::SkipitToBarUI)));

    // Gems have an icon class of their own, yet no conversion to it.
    for (WalletType refused : {WalletType::Gems, WalletType::Cards, WalletType::MissionEnergy,
                               WalletType::RaidPoint, WalletType::PvpTickets}) {
        EXPECT_EQ(Refusal([&] { wallet->GetObjectToBarType(refused); }),
                  std::string("Can't get ") + ToString(refused) + " to ObjectToBarType!");
    }
}

TEST_F(WalletServiceConversionsTest, TheLenientConversionsAnswerWhetherTheyMatched) {
    // Both coin packs count as coins here. A kind without a match still writes Coins, so Gems and
    // Coins leave the same currency behind and just the returned bool tells them apart.
    const struct {
        RewardType reward;
        bool converted;
        WalletType wallet;
    } rewards[] = {{RewardType::Coins, true, WalletType::Coins},       {RewardType::CoinsSmallPack, true, WalletType::Coins},
                   {RewardType::CoinsBigPack, true, WalletType::Coins}, {RewardType::Bricks, true, WalletType::Bricks},
                   {RewardType::Skipit, true, WalletType::Skipit},     {RewardType::Gems, false, WalletType::Coins},
                   {RewardType::Chest, false, WalletType::Coins}};
    for (const auto& c : rewards) {
        // Starts at Gems, which no row expects, so a conversion that leaves the out parameter
        // untouched fails even where it should return false. This local hides the fixture's
        // `wallet`, hence the call through the class name.
        WalletType wallet = WalletType::Gems;
        EXPECT_EQ(WalletService::ConvertRewardToWalletType(c.reward, wallet), c.converted) << ToString(c.reward);
        EXPECT_EQ(wallet, c.wallet) << ToString(c.reward);
    }
    // Skipit converts from reward to wallet above but not back, so the two directions are not
    // mirror images. A failed conversion writes None here, not Coins.
    const struct {
        WalletType wallet;
        bool converted;
        RewardType reward;
    } wallets[] = {{WalletType::Coins, true, RewardType::Coins},
                   {WalletType::Bricks, true, RewardType::Bricks},
                   {WalletType::Skipit, false, RewardType::None}};
    for (const auto& c : wallets) {
        // Gems again serves as a start value that no row expects.
        RewardType reward = RewardType::Gems;
        EXPECT_EQ(WalletService::TryConvertWalletToRewardType(c.wallet, reward), c.converted) << ToString(c.wallet);
        EXPECT_EQ(reward, c.reward) << ToString(c.wallet);
    }
}

}  // namespace
