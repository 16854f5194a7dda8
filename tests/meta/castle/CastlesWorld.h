#pragma once
// The castles manager over the wallet's world: a castles config of three
// tutorial castles and four loop castles, each with its own bricks cost and
// win coins, and a castle template whose parts the test chooses.

#include "core/config/CastlesConfig.h"
#include "core/config/Configs.h"
#include "core/storage/CastlesStorage.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/CastlesManager.h"

#include "tests/meta/economy/WalletWorld.h"

#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <vector>

namespace Vantu::Testing {

class CastlesWorld : public WalletWorld {
protected:
    using Castles = Managers::CastlesManager;
    static constexpr int TUTORIAL_CASTLES = 3;
    static constexpr int LOOP_CASTLES = 4;

    /// Castle record n costs 1000 + n bricks and pays 10 + n coins a win;
    /// tutorial records are n = 0..2, loop records n = 100..103.
    static int BricksCostOf(int record) { return 1000 + record; }

    void SetUp() override {
        WalletWorld::SetUp();
        _config = ScriptableObject::CreateInstance<Configs::CastlesConfig>();
        for (int i = 0; i < TUTORIAL_CASTLES; ++i) _config->TutorialCastleDatas.push_back(Record(i));
        for (int i = 0; i < LOOP_CASTLES; ++i) _config->LoopCastleDatas.push_back(Record(100 + i));
        InstallConfig();
        BuildingMeta::BuildHub::SetResolver([this](const LocationSettings&) { return &hub; });
    }

    void TearDown() override {
        BuildingMeta::BuildHub::SetResolver({});
        WalletWorld::TearDown();
    }

    void InstallConfig() { Configs::Set<Configs::CastlesConfig>(_config.get()); }

    /// Restarts the app and puts this world's castles back in place of the wallet world's.
    void RestartWithCastles() {
        RestartApp();
        InstallConfig();
    }

    /// Makes the current castle cost `bricksCost` with parts of these weights.
    void SetCastle(int bricksCost, std::vector<float> weights) {
        for (auto& record : _config->TutorialCastleDatas) record.BricksCost = bricksCost;
        hub.BuildParts.clear();
        for (float weight : weights) hub.BuildParts.push_back({{}, weight});
    }

    Configs::CastlesConfig& config() { return *_config; }
    std::vector<CastlesStorage::CastleSave>& saves() { return CastlesStorage::Data().CastleSaves; }
    int bricks() { return wallet->GetWallet(WalletType::Bricks, true); }

    BuildingMeta::BuildHub hub;

private:
    static Configs::CastleData Record(int n) {
        Configs::CastleData record;
        record.BricksCost = BricksCostOf(n);
        record.Rewards.CoinsWin = 10 + n;
        record.Rewards.CoinsSmallBunch = 20 + n;
        record.Rewards.CoinsBigBunch = 30 + n;
        record.Rewards.CoinsByDefenceLevel = 40 + n;
        return record;
    }

    std::unique_ptr<Configs::CastlesConfig> _config;
};

}  // namespace Vantu::Testing
