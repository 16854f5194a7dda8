/*
 * Keeps a limited count that is spent by RvShowed and refilled over time by UpdateTimer, which has
 * to be called regularly. The count and its clock live in the save record passed in, and a null
 * record turns spending and refilling into no-ops.
 */
#include "core/managers/ChestsManager.h"

#include "meta/progress/ChestsClock.h"

namespace Vantu::Managers {

ChestsManager::RvTimer::RvTimer(ChestsStorage::RvTimerSave* save, int maxRvStreak, int rvReloadTime)
    : _timerSave(save), _maxRvStreak(maxRvStreak), _rvReloadTime(rvReloadTime) {
    // A negative count is taken as a record not yet filled, and starts full.
    if (_timerSave != nullptr && _timerSave->AvailableRvCount < 0) {
        _timerSave->AvailableRvCount = _maxRvStreak;
        ChestsClock::Save();
    }
}

void ChestsManager::RvTimer::RvShowed() {
    if (_timerSave == nullptr) return;
    // The reload clock runs from the first spend of a full counter.
    if (_timerSave->AvailableRvCount >= _maxRvStreak) _timerSave->LastRvShowTime = ChestsClock::Now();
    _timerSave->AvailableRvCount -= 1;
    ChestsClock::Save();
}

void ChestsManager::RvTimer::UpdateTimer() {
    if (_timerSave == nullptr || _timerSave->AvailableRvCount >= _maxRvStreak) return;
    if (GetRvTimer() > 0) return;
    // Steps by one reload time instead of jumping to now, so surplus waiting counts towards the
    // next charge. With a reload of 100 and a start at 1000, a call at 1250 adds one charge and
    // moves the start to 1100; the next call can add another.
    _timerSave->LastRvShowTime += _rvReloadTime;
    _timerSave->AvailableRvCount += 1;
    ChestsClock::Save();
}

std::int64_t ChestsManager::RvTimer::GetRvTimer() const {
    if (_timerSave == nullptr || _timerSave->AvailableRvCount >= _maxRvStreak) return -1;
    return _timerSave->LastRvShowTime + _rvReloadTime - ChestsClock::Now();
}

int ChestsManager::RvTimer::GetAvailableRvCount() const {
    return _timerSave != nullptr ? _timerSave->AvailableRvCount : 0;
}

std::int64_t ChestsManager::RvTimer::GetLastRvShowTime() const {
    return _timerSave != nullptr ? _timerSave->LastRvShowTime : 0;
}

}  // namespace Vantu::Managers
