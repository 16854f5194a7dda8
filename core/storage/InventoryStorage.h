#pragma once
#include <string>
#include <vector>

#include "core/storage/Storage.h"
#include "core/storage/Storages.h"
#include "core/types/EntityTypes.h"

namespace Vantu {

/// The player's cards: one entry per known unit, the spells' use counts and the deck.
class InventoryStorage : public Storage {
public:
    struct MortalEntitySave {
        MortalEntityType EntityType = MortalEntityType::None;
        int CardsCount = 0;
        int LastCardsCount = 0;
        int UpgradeLevel = 1;
        int AllReceivedCardsCount = 0;
        int AllReceivedFromPacksCardsCount = 0;
        int CurrentUpgradeDiscount = 0;
        /// -1: no skill unlocked.
        int LastUnlockedSkillIndex = -1;
        int LastUnlockedTierIndex = 1;
        int PlannedCardsCount = 0;
        int OverpoweredLevels = 0;
        bool PreviewShowed = false;
        bool IsUnlocked = false;
        /// -1: not unlocked.
        int UnlockLevel = -1;

        /// An entry read from a file: every field comes from the data.
        MortalEntitySave() = default;
        /// A new entry: the first unit starts unlocked at level 1, and the
        /// first two have their previews shown.
        explicit MortalEntitySave(MortalEntityType entityType);

        VANTU_RECORD(EntityType, CardsCount, LastCardsCount, UpgradeLevel, AllReceivedCardsCount,
                     AllReceivedFromPacksCardsCount, CurrentUpgradeDiscount, LastUnlockedSkillIndex,
                     LastUnlockedTierIndex, PlannedCardsCount, OverpoweredLevels, PreviewShowed, IsUnlocked,
                     UnlockLevel)
    };

    struct SpellSave {
        MortalEntityType EntityType = MortalEntityType::None;
        int UsesCount = 0;

        VANTU_RECORD(EntityType, UsesCount)
    };

    struct InventoryStorageData {
        std::vector<MortalEntitySave> EntitySaves;
        std::vector<SpellSave> SpellSaves;
        std::vector<MortalEntityType> EntitiesDeck;

        VANTU_RECORD(EntitySaves, SpellSaves, EntitiesDeck)
    };

    InventoryStorageData data;

    static InventoryStorageData& Data() { return Storages::Get<InventoryStorage>().data; }

    bool FromJson(const std::string& json, std::vector<std::string>* errors = nullptr) override {
        return ReadStorageData(json, data, errors);
    }
    std::string ToJson() override { return WriteStorageData(data); }
};

}  // namespace Vantu
