/*
 * Puts unrelated record types behind plain function pointers, so one loop can drive them all. A
 * caller fills a cached record, queues it with save and runs Storages::UpdateSaveQueue to get the
 * files written; get returns the cached record, create a separate one to compare with or parse
 * into. The fillers write straight to the shared cached records, so their effect lasts until the
 * statics are reset.
 */
#pragma once
// The thirteen save records as a table, each with a way to give every part of
// its data non-default values (lists, nested records, enumerations, 64-bit
// numbers), so that a test can write them all and compare what comes back.

#include "core/storage/AnalyticsStorage.h"
#include "core/storage/AvatarsStorage.h"
#include "core/storage/BattlePayoutStorage.h"
#include "core/storage/BotStorage.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/ChestsStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/InvasionsStorage.h"
#include "core/storage/InventoryStorage.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/OffersStorage.h"
#include "core/storage/ShopStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantu::Tests {

struct RecordEntry {
    // Must equal the record's own name() and, with .json added, its file name.
    const char* name;
    /// Changes the cached record; `n` varies the values.
    void (*fill)(int n);
    void (*save)();
    // After a reset, the first call reads the record from its file.
    Storage& (*get)();
    std::unique_ptr<Storage> (*create)();
};

namespace AllRecordsDetail {

// Too large for 32 bits: cut to its low 32 bits it would come back as 5000000000 - 4294967296 =
// 705032704 and fail the comparison.
constexpr std::int64_t BIG = 5000000000LL;

inline void FillGame(int n) {
    auto& d = GameStorage::Data();
    d.Level = 7 + n;
    d.LevelIndexInLocation = 3;
    d.StoryCurrentDifficultyIndex = 2;
    d.PvPCurrentDifficultyIndex = 4;
    d.EnableGreenScreen = true;
    // True by default, like SoundEnabled, so false is the value that proves the field was stored.
    d.HapticEnabled = false;
    d.SoundEnabled = false;
    d.OverrideConfigVersion = 5;
    d.CurrentVersionIndex = 2;
    d.OverrideLanguage = LanguageType::German;
    d.OverrideLocation = LocationType::Desert;
    d.CompletedTutorialsIndexes = {0, 2, n};
    d.ShowedTips = {TipType::NeutralEnergy};
    d.Coins = 1234 + n;
    d.Gems = -3;
    d.PvpTickets = 4;
    d.PvpLastReloadTime = BIG + n;
    // Seven entries, the length GetRewardShowsCounts accepts; with another length it returns seven
    // zeros.
    d.RewardShowsCounts = {1, 0, 0, 2, 0, 0, 3};
    d.LocalTimeSkip = 86400;
    d.RateUsShown = true;
}

inline void FillAnalytics(int n) {
    auto& d = AnalyticsStorage::Data();
    d.LastShopOpenTrackLevel = 9 + n;
    d.UnitDescriptionOpened = {MortalEntityType::Wasp, MortalEntityType::RageSpell};
    AnalyticsStorage::CastleProgressionSave save(2);
    save.Percent40Reached = true;
    d.CastleProgressionSaves = {save};
}

inline void FillAvatars(int n) {
    auto& d = AvatarsStorage::Data();
    d.UserAvatarName = "avatar_" + std::to_string(n);
    // The inner quotes have to be escaped in the JSON and restored on reading.
    d.UserName = "Player \"One\"";
    d.AvatarOfferShowed = true;
    AvatarsStorage::AvatarSave save("avatar_3");
    save.PreviewShowed = true;
    d.AvatarSaves = {save};
}

inline void FillBot(int n) {
    auto& d = BotStorage::Data();
    d.LastPredictedLevel = 12 + n;
    d.CurrentExtraBotIndex = 1;
    d.LastPredictedPlayerDeck = {MortalEntityType::Knight, MortalEntityType::Archer};
    d.LastPredictedCards = {MortalEntityType::Mammoth};
}

inline void FillCastles(int n) {
    auto& d = CastlesStorage::Data();
    CastlesStorage::CastleSave first(0);
    first.SpendedBricksCount = 500 + n;
    first.IsDamagedByInvasion = true;
    first.BuildAttempts = 3;
    // One changed and one untouched entry, so the list holds both filled and default elements.
    d.CastleSaves = {first, CastlesStorage::CastleSave(1)};
    d.JourneyLevelIndex = 2;
}

inline void FillChests(int n) {
    auto& d = ChestsStorage::Data();
    d.CurrentChestsWinStreak = 2 + n;
    // The times in this record are BIG to BIG + 3, all different, so one read into the wrong field
    // changes the JSON.
    d.LastSpeedUpTipShownAt = BIG;
    d.LoseBonusRvTimer.AvailableRvCount = 3;
    d.LoseBonusRvTimer.LastRvShowTime = BIG + 1;
    Managers::ChestData chest(4);
    chest.ChestState = Managers::ChestState::InProgress;
    chest.OpenStartsAt = BIG + 2;
    chest.TimeReducing = 60;
    d.ChestDatas = {chest, Managers::ChestData(1)};
    d.LastSeenTime = BIG + 3;
}

inline void FillInvasions(int n) {
    auto& d = InvasionsStorage::Data();
    d.LastUpdateTime = BIG;
    d.ShildsCount = 2 + n;
    d.InvasionsStarted = true;
    Managers::InvasionData invasion;
    invasion.InvaderAvatarSeed = 77;
    invasion.InvadeResult = Managers::InvadeResult::ShieldBroke;
    invasion.StealAmount = 150;
    invasion.InvasionState = Managers::InvasionState::RevengedNew;
    invasion.IsPayed = true;
    d.Invasions = {invasion};
}

inline void FillInventory(int n) {
    auto& d = InventoryStorage::Data();
    // A new Knight entry is already unlocked; the wasp below gets its unlock fields set by hand.
    InventoryStorage::MortalEntitySave knight(MortalEntityType::Knight);
    knight.UpgradeLevel = 4 + n;
    knight.CardsCount = 17;
    knight.LastUnlockedSkillIndex = 1;
    InventoryStorage::MortalEntitySave wasp(MortalEntityType::Wasp);
    wasp.IsUnlocked = true;
    wasp.UnlockLevel = 6;
    d.EntitySaves = {knight, wasp};
    d.SpellSaves = {InventoryStorage::SpellSave{MortalEntityType::FireballSpell, 3}};
    d.EntitiesDeck = {MortalEntityType::Wasp, MortalEntityType::Knight};
}

inline void FillMissions(int n) {
    auto& d = MissionsStorage::Data();
    d.CurrentChapterId = 3 + n;
    d.Statistic.UserKilledEnemyUnits = 40;
    MissionsStorage::MissionSave titled;
    titled.MissionTitle = "Win 3 battles";
    titled.MissionId = 5;
    // 0.1 has no exact binary form, so its text must be precise enough to give the same JSON after
    // a reload.
    titled.PreviousShowedProgression = 0.1f;
    titled.IsPassed = true;
    // The second mission has no title, which covers the null form beside the string.
    d.MissionsStatus = {titled, MissionsStorage::MissionSave{}};
    d.MissionEnergy = 4;
    d.LastMissionEnergyUpdateTime = BIG;
}

inline void FillOffers(int n) {
    auto& d = OffersStorage::Data();
    OffersStorage::OfferSave offer("offer.starter");
    offer.StartTime = BIG + n;
    offer.Active = true;
    d.OfferSaves = {offer};
    d.PurchasedOffers = {"offer.vip", "offer.gems"};
    d.PurchasedSecondSlotOffers = 2;
    d.StatisticsData.LastUpdateDay = 27;
    d.StatisticsData.UserReturnedDays = 3;
}

inline void FillShop(int n) {
    auto& d = ShopStorage::Data();
    d.IsVIPActive = true;
    d.NoAdsPurchaseTime = BIG + n;
    d.LastVIPRewardedDay = 11;
    // Appends a receipt on each call, even for the same id, so this list grows when the filler
    // runs repeatedly, unlike the lists that are assigned.
    d.PurchaseSave("noads");
    ShopStorage::DailyOfferData offer("daily.1");
    offer.IsPurchased = true;
    offer.EntityType = MortalEntityType::Catapult;
    d.DailyOfferDatas = {offer};
    d.DailyOfferLastUpdate = "12/27/2026 16:03:00";
    Managers::GlobalRewardData reward;
    reward.RewardType = RewardType::CardsPack;
    reward.FlowReason = CurrencyFlowReason::IAP;
    reward.FlowPlace = CurrencyFlowPlace::IAPShop;
    reward.Count = 2;
    // Also sets a flag that isn't stored, so the JSON comparison doesn't see it.
    reward.SetCardPackCode(31);
    reward.CanBeMultiplied = true;
    d.SavedRewardsQueue = {reward};
}

inline void FillStatistic(int n) {
    auto& d = StatisticStorage::Statistic();
    // Replaces the id drawn at random for a new record, so the value depends on n alone.
    d.RandomID = 424242 + n;
    d.FirstLoginTime = BIG;
    d.LastSavedDay = 5;
    d.UserWins = 10;
    d.StoryModeStatistic = Managers::WinRateStatistic{12, 10, 2};
    d.ExtraModeStatistic.Fails = 1;
    d.LastCardUnlockLevel = 8;
    d.ViewedRvAds = {3, 1};
    d.UsedSkipits = 6;
}

inline void FillBattlePayout(int n) {
    auto& d = BattlePayoutStorage::Data();
    d.Unpaid = true;
    d.Coins = 250 + n;
    d.Bricks = -4;
    d.FlowPlace = CurrencyFlowPlace::LevelLoseReward;
}

// Builds the table row for T. The lambdas capture nothing and so convert to the plain pointers of
// RecordEntry. The compiler can't tell whether the name and filler belong to T, so the three must
// be matched by hand.
template <class T> RecordEntry Entry(const char* name, void (*fill)(int)) {
    return RecordEntry{name, fill, [] { Storages::Save<T>(); }, []() -> Storage& { return Storages::Get<T>(); },
                       []() -> std::unique_ptr<Storage> { return std::make_unique<T>(); }};
}

}  // namespace AllRecordsDetail

inline const std::vector<RecordEntry>& AllRecords() {
    using namespace AllRecordsDetail;
    // Built on the first call and shared from then on. It holds pointers but no record data, so a
    // world reset doesn't affect it. A new record needs a filler and a row here to be covered by
    // the tests that loop over the table.
    static const std::vector<RecordEntry> records{
        Entry<GameStorage>("GameStorage", FillGame),
        Entry<AnalyticsStorage>("AnalyticsStorage", FillAnalytics),
        Entry<AvatarsStorage>("AvatarsStorage", FillAvatars),
        Entry<BotStorage>("BotStorage", FillBot),
        Entry<CastlesStorage>("CastlesStorage", FillCastles),
        Entry<ChestsStorage>("ChestsStorage", FillChests),
        Entry<InvasionsStorage>("InvasionsStorage", FillInvasions),
        Entry<InventoryStorage>("InventoryStorage", FillInventory),
        Entry<MissionsStorage>("MissionsStorage", FillMissions),
        Entry<OffersStorage>("OffersStorage", FillOffers),
        Entry<ShopStorage>("ShopStorage", FillShop),
        Entry<StatisticStorage>("StatisticStorage", FillStatistic),
        Entry<BattlePayoutStorage>("BattlePayoutStorage", FillBattlePayout),
    };
    return records;
}

}  // namespace Vantu::Tests
