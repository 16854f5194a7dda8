#pragma once
// A world for the purchases manager: a small catalogue (gem packs paid in
// the store, a non-consumable starter pack with a no-ads reward, products
// paid in gems and coins, a daily offer), a wallet whose gems and coins live
// in the game save, a scripted store the test drives, and a restart that
// either writes the queued saves first or is a kill that does not.
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/managers/PurchasesManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "meta/config/PurchasesConfig.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/Delegate.h>
#include <engine/platform/Application.h>
#include <engine/platform/FileSystem.h>
#include <engine/platform/WallClock.h>
#include <engine/loop/World.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/store/AppStore.h>
#include <engine/store/ScriptedAppStore.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vantu::Testing {

/// Gems and coins kept in the game save, so they outlive a restart as the
/// real wallet's do.
class SavedGemsWallet : public IWalletService {
public:
    int GetWallet(WalletType type, bool) override {
        if (type == WalletType::Gems) return GameStorage::Data().Gems;
        if (type == WalletType::Coins) return GameStorage::Data().Coins;
        return others[type];
    }
    void AddWallet(WalletType type, CurrencyFlowReason, CurrencyFlowPlace, int count, bool) override {
        if (type == WalletType::Gems) {
            GameStorage::Data().Gems += count;
        } else if (type == WalletType::Coins) {
            GameStorage::Data().Coins += count;
        } else {
            others[type] += count;
        }
        Storages::Save<GameStorage>();
    }
    bool TryBuy(WalletType, CurrencyFlowReason, CurrencyFlowPlace, int) override { return false; }
    std::map<RewardType, int>& InLevelRewards() override { return inLevel; }
    WalletType RewardToWalletType(RewardType type) override {
        if (type == RewardType::Gems) return WalletType::Gems;
        if (type == RewardType::Skipit) return WalletType::Skipit;
        return WalletType::Coins;
    }
    std::type_index GetObjectToBarType(WalletType) override { return typeid(void); }

    std::map<WalletType, int> others;
    std::map<RewardType, int> inLevel;
};

class PurchasesWorld : public ScenarioTest {
protected:
    using PurchasesManager = Managers::PurchasesManager;
    using P = PurchasesConfig;

    static constexpr const char* GEMS_80 = "fenwa.gems_80";
    static constexpr const char* STARTER = "fenwa.starter";
    static constexpr int NO_ADS_SECONDS = 3600;

    void SetUp() override {
        ScenarioTest::SetUp();
        BuildConfigs();
        store.products = {{GEMS_80, "$0.99", true}, {STARTER, "$2.99", true}};
        StartApp();
    }
    void TearDown() override {
        AppStore::SetInstance(nullptr);
        ScenarioTest::TearDown();
    }

    void BuildConfigs() {
        config = ScriptableObject::CreateInstance<PurchasesConfig>();
        P::PurchaseCrystals gems;
        gems._purchaseID = "gems_80";
        gems.PurchaseCost = "0.99";
        gems.PurchaseCount = 80;
        config->GemsPurchasesGroup.Purchases = {gems};
        P::PurchaseStarterPacks starter;
        starter._purchaseID = "starter";
        starter.PurchaseCost = "2.99";
        starter.PurchaseType = P::PurchaseType::NonConsumable;
        starter.Rewards = {{RewardType::Coins, 500, 0, 0}, {RewardType::NoAds, 1, 0, 0}};
        config->StarterPacksPurchasesGroup.Purchases = {starter};
        for (const auto& [id, cost, type] : {std::tuple{"coins_500", "30", P::CostType::Gems},
                                             std::tuple{"coins_dear", "150", P::CostType::Gems},
                                             std::tuple{"coins_bad", "thirty", P::CostType::Gems},
                                             std::tuple{"coins_neg", "-30", P::CostType::Gems},
                                             std::tuple{"cards_coins", "500", P::CostType::Coins},
                                             std::tuple{"cards_bad", "5OO", P::CostType::Coins},
                                             std::tuple{"coins_free", "0", P::CostType::Ads}}) {
            P::PurchaseCoins coins;
            coins._purchaseID = id;
            coins.PurchaseCost = cost;
            coins.CostType = type;
            coins.PurchaseCount = 500;
            config->CoinPurchasesGroup.Purchases.push_back(coins);
        }
        P::PurchaseDailyOffers daily;
        daily._purchaseID = "daily";
        daily.PurchaseCount = 5;
        daily.CostType = P::CostType::Coins;
        daily.PurchaseCost = "200";
        config->DailyOffersPurchasesGroup.Purchases = {daily};
        config->NoAdsDuration = NO_ADS_SECONDS;
        config->AllIAPsCodes = {GEMS_80, STARTER};

        versions = ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
        castles = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        Configs::CastleData castle;
        castle.Rewards.ShopDailyOffersFactor = 2.5f;
        castles->TutorialCastleDatas = {castle};
        castles->LoopCastleDatas = {castle};
    }

    /// What a start of the app gives the manager, up to its Initialize.
    void StartApp() { StartAppWith(store); }
    void StartAppWith(IAppStore& appStore) {
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        Configs::Set<Remote::RemoteVersionConfigs>(versions.get());
        Configs::Set<PurchasesConfig>(config.get());
        Configs::Set<Configs::CastlesConfig>(castles.get());
        Services::Provide<IWalletService>(&wallet);
        AppStore::SetInstance(&appStore);
        bought.clear();
        GameEvents::OnItemIAPPurchased->Subscribe(
            Handler<std::string>::Closure(1, [this](const std::string& id) { bought.push_back(id); }, "bought"));
        PurchasesManager::Initialize();
    }

    /// The app ended and started again over the same folder; `flush` writes
    /// the queued saves first (a quit), otherwise it is a kill.
    /// A new run over the same save folder with `appStore` (the world's store
    /// when null); with `flush` the queued saves are written first.
    void Restart(bool flush, IAppStore* appStore = nullptr) {
        if (flush) Storages::WriteSaveQueue();
        ResetWorld();
        StartAppWith(appStore != nullptr ? *appStore : store);
    }
    /// The world torn down and set up again over the save folder and the clock.
    void ResetWorld() {
        World::Reset();
        FileSystem::SetPersistentDataPath(saveDir().string());
        WallClock::SetSource(&clock());
    }

    const P::PurchaseBase& Product(const std::string& id) const {
        const P::PurchaseBase* found = nullptr;
        for (const P::PurchasesGroupBase* group : config->Groups()) {
            for (const P::PurchaseBase* purchase : group->GetPurchases()) {
                if (purchase->_purchaseID == id) found = purchase;
            }
        }
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    /// Buys and records each answer.
    std::vector<bool>& Buy(const std::string& id) {
        PurchasesManager::MakePurchase(Product(id), [this](bool result) { answers.push_back(result); });
        return answers;
    }

    static int Gems() { return GameStorage::Data().Gems; }
    static int Coins() { return GameStorage::Data().Coins; }

    std::unique_ptr<PurchasesConfig> config;
    std::unique_ptr<Configs::CastlesConfig> castles;
    std::unique_ptr<Remote::RemoteVersionConfigs> versions;
    SavedGemsWallet wallet;
    ScriptedAppStore store;
    std::vector<bool> answers;
    std::vector<std::string> bought;
};

}  // namespace Vantu::Testing
