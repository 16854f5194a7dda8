#pragma once

namespace Vantu::PreludeSeason {

/// One mission of a season chapter, as far as the menu's badges ask: whether
/// it is passed and whether its reward was claimed. The season replaces the
/// two flags with the mission's save record and adds the mission kinds.
class Mission {
public:
    virtual ~Mission() = default;

    bool IsPassed() const { return _isPassed; }
    bool IsRewarded() const { return _isRewarded; }
    void SetPassedState(bool passed) { _isPassed = passed; }
    void SetRewardedState(bool rewarded) { _isRewarded = rewarded; }

private:
    bool _isPassed = false;
    bool _isRewarded = false;
};

}  // namespace Vantu::PreludeSeason
