#include "core/managers/ChestsManager.h"

// A skeleton that keeps chests off until the manager is written.
// STAND-IN: chests
namespace Vantu::Managers {

ChestsManager::RvTimer::RvTimer(ChestsStorage::RvTimerSave* save, int maxRvStreak, int rvReloadTime)
    : _timerSave(save), _maxRvStreak(maxRvStreak), _rvReloadTime(rvReloadTime) {}
void ChestsManager::RvTimer::RvShowed() {}
void ChestsManager::RvTimer::UpdateTimer() {}
std::int64_t ChestsManager::RvTimer::GetRvTimer() const { return -1; }
int ChestsManager::RvTimer::GetAvailableRvCount() const { return 0; }
std::int64_t ChestsManager::RvTimer::GetLastRvShowTime() const { return 0; }

namespace {
ChestsManager::RvTimer& NoTimer() {
    static ChestsManager::RvTimer timer(nullptr, 0, 0);
    return timer;
}
}  // namespace

void ChestsManager::Init() {}
ChestData* ChestsManager::AddNewChest(int) { return nullptr; }
void ChestsManager::ResetWinStreak() {}
void ChestsManager::SaveStreak() {}
int ChestsManager::GetCupsWinStreak() { return 0; }
int ChestsManager::GetLastCupsWinStreak() { return 0; }
int ChestsManager::GetCurrentChestGachaIndex() { return 0; }
std::int64_t ChestsManager::GetLastSpeedUpTipShownAt() { return 0; }
bool ChestsManager::IsChestsEnabled() { return false; }
bool ChestsManager::IsAllSlotsReserved() { return false; }
int ChestsManager::GetMaxInProgressChests() { return 1; }
std::vector<ChestData>& ChestsManager::GetChestDatas() { return ChestsStorage::Data().ChestDatas; }
bool ChestsManager::IsChestReadyToStart() { return true; }
std::int64_t ChestsManager::GetTotalChestTimeLeft() { return 0; }
void ChestsManager::UpdateLastSpeedUpTipShownAt(bool) {}
void ChestsManager::UpdateChests() {}
ChestData ChestsManager::GetChestData(int) { return ChestData(0); }
std::vector<GlobalRewardData> ChestsManager::GetChestRewards(int) { return {}; }
std::vector<GlobalRewardData> ChestsManager::GetChestRewards(const ChestData&) { return {}; }
std::vector<GlobalRewardData> ChestsManager::GetRandomBoosters(int count, const std::vector<float>&) {
    return GetRandomBoosters(count);
}
std::vector<GlobalRewardData> ChestsManager::GetRandomBoosters(int count) {
    std::vector<GlobalRewardData> boosters;
    if (count <= 0) return boosters;
    GlobalRewardData meteor;
    meteor.RewardType = RewardType::BoosterMeteor;
    meteor.Count = count;
    boosters.push_back(meteor);
    return boosters;
}
void ChestsManager::AddLoseBonusChest(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
}
int ChestsManager::GetCardsRewardByWin() { return 0; }
int ChestsManager::GetCardsRewardByLose() { return 0; }
ChestsManager::RvTimer* ChestsManager::ChestSpeedUpRvTimer() { return &NoTimer(); }
ChestsManager::RvTimer* ChestsManager::LoseBonusRvTimer() { return &NoTimer(); }
ChestsManager::RvTimer* ChestsManager::SpellsOfferRvTimer() { return &NoTimer(); }
int ChestsManager::GetOpenTime(const ChestData&) { return 0; }
void ChestsManager::StartOpen(ChestData&, std::int64_t) {}
void ChestsManager::ReduceTime(ChestData&, std::int64_t) {}
int ChestsManager::GetOpenNowSkipitsCost(const ChestData&) { return 1; }
void ChestsManager::Ready(ChestData&) {}
std::vector<GlobalRewardData> ChestsManager::OpenChest(ChestData&) { return {}; }
void ChestsManager::ResetForTests() {}

}  // namespace Vantu::Managers
