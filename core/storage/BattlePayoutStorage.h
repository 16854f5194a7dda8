#pragma once
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/storage/Storages.h"
#include "core/types/MetaTypes.h"

namespace Vantu {

/// The coins and bricks a decided battle still owes the wallet: written when
/// the result is applied and on every later change of the battle's rewards,
/// cleared when the scene is cleared and the wallet is paid. A record left
/// unpaid (the app quit in between) is paid at the next start.
class BattlePayoutStorage : public Storage {
public:
    struct BattlePayoutData {
        bool Unpaid = false;
        int Coins = 0;
        int Bricks = 0;
        CurrencyFlowPlace FlowPlace = CurrencyFlowPlace::Other;

        VANTU_RECORD(Unpaid, Coins, Bricks, FlowPlace)
    };

    BattlePayoutData data;

    static BattlePayoutData& Data() { return Storages::Get<BattlePayoutStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
