#pragma once
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/storage/Storages.h"
#include "core/types/EntityTypes.h"

namespace Vantu {

/// What the opponent was last prepared from: the level, the extra-bot
/// cycle position and the predicted decks.
class BotStorage : public Storage {
public:
    struct BotStorageData {
        int LastPredictedLevel = 0;
        int CurrentExtraBotIndex = 0;
        std::vector<MortalEntityType> LastPredictedPlayerDeck;
        std::vector<MortalEntityType> LastPredictedCards;

        VANTU_RECORD(LastPredictedLevel, CurrentExtraBotIndex, LastPredictedPlayerDeck, LastPredictedCards)
    };

    BotStorageData data;

    static BotStorageData& Data() { return Storages::Get<BotStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
