#include "battle/screens/finish/MultiplierBarUI.h"

namespace Vantu::UI {

void MultiplierBarUI::Play(ArrowPlayMode arrowPlayMode) {
    _playing = true;
    _lastPlayMode = arrowPlayMode;
    ++_playCount;
}

void MultiplierBarUI::Claim(float& multiplier) {
    _playing = false;
    multiplier = _ranges.empty() ? 1.0f : _ranges.front().OutputMultiplier;
    if (const RangeData* range = CurrentRange()) multiplier = range->OutputMultiplier;
}

void MultiplierBarUI::GetValue(float& value, ::Color& color) const {
    const RangeData* range = CurrentRange();
    value = range != nullptr ? range->OutputMultiplier : 0.0f;
    color = range != nullptr ? range->Color : ::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

const MultiplierBarUI::RangeData* MultiplierBarUI::CurrentRange() const {
    if (_arrowRangeIndex < 0 || _arrowRangeIndex >= static_cast<int>(_ranges.size())) return nullptr;
    return &_ranges[static_cast<std::size_t>(_arrowRangeIndex)];
}

}  // namespace Vantu::UI
